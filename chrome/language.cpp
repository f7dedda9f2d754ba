/*
 * Tr reads EngMenu on each call. TLanguageSwitch keeps each control, property and pair so that
 * Switch can rewrite them.
 */
#include "chrome/language.h"

#include <QObject>
#include <QVariant>
#include <algorithm>

namespace lumora {
namespace {

void Show(QObject& control, const QByteArray& property, const TTextPair& text, int language) {
  control.setProperty(property.constData(), QString::fromUtf8(TextIn(text, language)));
}

}  // namespace

QString Tr(const TTextPair& pair) { return LangText(pair.Korean, pair.English); }

QStringList Tr(const TItemListPair& list) {
  // Any nonzero EngMenu selects the English list.
  const TItemList& items = EngMenu == 0 ? list.Korean : list.English;
  QStringList result;
  for (std::size_t i = 0; i < items.Count; ++i) result << QString::fromUtf8(items.Items[i]);
  return result;
}

void TLanguageSwitch::Add(QObject* control, const char* property, const TTextPair& text) {
  // A misspelt property would only become a dynamic one and show nothing.
  Q_ASSERT(control->metaObject()->indexOfProperty(property) >= 0);
  entries_.push_back({control, property, text});
  // This uses shown_ rather than EngMenu, so a new control starts in the switch's own language.
  Show(*control, entries_.back().Property, text, shown_);
}

bool TLanguageSwitch::Switch(int language) {
  // Any nonzero language counts as English.
  language = language == 0 ? 0 : 1;
  if (language == shown_) return false;
  shown_ = language;
  // Destroyed controls are pruned before the loop dereferences them, but only when the language
  // actually changes.
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const TEntry& e) { return e.Control.isNull(); }),
                 entries_.end());
  for (const TEntry& entry : entries_) Show(*entry.Control, entry.Property, entry.Text, shown_);
  return true;
}

}  // namespace lumora
