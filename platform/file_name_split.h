#pragma once

#include <QString>

// The two parts of a file name as the file dialogs and the recent files take them apart: the
// folder, up to and including the last "/", and the name after it. Only "/" separates: on
// Linux a backslash is a character of a name like any other.

// The folder part; empty when the name has no "/".
QString FolderOfFileName(const QString& fileName);
// The name after the last "/"; the whole text when there is none.
QString LastPartOfFileName(const QString& fileName);
