/*
 * Splits a file name at its last "/": when there is none, -1 plus one makes the folder empty and
 * the last part whole.
 */
#include "platform/file_name_split.h"

namespace {
qsizetype lastSeparator(const QString& fileName) {
    return fileName.lastIndexOf(u'/');
}
} // namespace

QString FolderOfFileName(const QString& fileName) {
    return fileName.left(lastSeparator(fileName) + 1);
}

QString LastPartOfFileName(const QString& fileName) {
    return fileName.mid(lastSeparator(fileName) + 1);
}
