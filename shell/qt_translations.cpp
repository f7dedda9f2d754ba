/*
 * Installs or removes Qt's Korean catalogue as a translator parented to the application and found
 * again by object name, so repeated calls neither stack nor leak translators.
 */
#include "shell/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace lumora {
namespace {

constexpr char kTranslatorName[] = "QtTranslations";

}  // namespace

bool UseQtTranslations(int language) {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application) return false;
  // The translator lives with the application, which finds it again by its name.
  auto* translator = application->findChild<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly);
  // Any nonzero language removes the translator, and succeeds even when none was installed.
  if (language != 0) {
    if (translator) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
    return true;
  }
  // Korean is already installed, so a second call changes nothing.
  if (translator) return true;
  translator = new QTranslator(application);
  translator->setObjectName(kTranslatorName);
  if (!translator->load(QStringLiteral("qtbase_ko"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // The failed translator is deleted, so a later call tries the load again.
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace lumora
