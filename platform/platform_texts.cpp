/*
 * Installs translators for the texts of Qt's own dialogs. A static pair keeps the translators of
 * the last call; each call removes and deletes them first, so repeated calls do not stack. For
 * language 0 a table of the program's texts, looked up by context and source, is installed before
 * the loaded Qt translation, so Qt's answers first and the table fills only what it leaves
 * untranslated.
 */
#include "platform/platform_texts.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {
// The texts Qt's own translation lacks, asked after it.
class MissingTexts final : public QTranslator {
public:
    explicit MissingTexts(const std::vector<PlatformText>& texts) {
        for (const PlatformText& t : texts)
            texts_.insert(key(t.context, t.source), t.text);
    }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // An unknown pair gives an empty string, which Qt takes as no translation.
        return texts_.value(key(context, source));
    }
    bool isEmpty() const override { return texts_.isEmpty(); }

private:
    static QString key(const char* context, const char* source) {
        // The separator keeps pairs apart that would run together, such as "a" with "bc" and "ab"
        // with "c".
        return QString::fromUtf8(context) + u'\x1f' + QString::fromUtf8(source);
    }
    QHash<QString, QString> texts_;
};

struct Installed {
    std::unique_ptr<QTranslator> qt;
    std::unique_ptr<QTranslator> missing;
};

Installed& installed() {
    static Installed translators;
    return translators;
}
} // namespace

bool InstallPlatformTexts(int language, const std::vector<PlatformText>& missing) {
    Installed& now = installed();
    // Each translator is removed from the application before it is deleted, so Qt is never left
    // holding a deleted one.
    for (auto* translator : {&now.qt, &now.missing})
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    // English is Qt's own wording; only Italian needs a translation.
    if (language != 0)
        return true;
    // The translator installed last is asked first: Qt's own, then the program's.
    if (!missing.empty()) {
        now.missing = std::make_unique<MissingTexts>(missing);
        QCoreApplication::installTranslator(now.missing.get());
    }
    auto translator = std::make_unique<QTranslator>();
    // On failure the table stays installed and the new translator is dropped with false.
    if (!translator->load(QStringLiteral("qtbase_it"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    // The static keeps the translator alive as long as it is installed.
    now.qt = std::move(translator);
    return true;
}
