// Korean / English text pairs and the switch of live controls between the two languages.
// Every text built on demand reads the process-wide index EngMenu when it is built; controls
// that show a fixed text are registered with a TLanguageSwitch and exchanged in place.
#pragma once
#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <string_view>
#include <vector>

#include "base/text_pair.h"
#include "chrome/interface_language.h"

namespace lumora {

struct TNamedText {
  const char* Name;  // the control's name
  TTextPair Text;
};

// The items of a drop-down list in each language (the lists may differ in length).
struct TItemList {
  const char* const* Items;
  std::size_t Count;
};
struct TItemListPair {
  TItemList Korean;
  TItemList English;
};

template <std::size_t N>
constexpr TItemList ItemList(const char* const (&items)[N]) {
  return {items, N};
}

// The pair's text, or the list's items, in the language of EngMenu.
QString Tr(const TTextPair& pair);
QStringList Tr(const TItemListPair& list);

// The text of a named control in a table, or null when the table has no such name.
template <std::size_t N>
const TTextPair* FindText(const TNamedText (&table)[N], std::string_view name) {
  for (const TNamedText& entry : table)
    if (name == entry.Name) return &entry.Text;
  return nullptr;
}

// The controls of one window whose texts follow the language. A control that is destroyed
// drops out by itself.
class TLanguageSwitch {
 public:
  // `shown` is the language the window's controls start in.
  explicit TLanguageSwitch(int shown = 0) : shown_(shown == 0 ? 0 : 1) {}

  // A text property of a control ("text", "title", "toolTip", ...) that takes the pair's text;
  // it gets the text of the language on show at once.
  void Add(QObject* control, const char* property, const TTextPair& text);

  // Gives every registered control its text in the language. Does nothing, and returns false,
  // when that language is already on show.
  bool Switch(int language);

  int Shown() const { return shown_; }

 private:
  struct TEntry {
    QPointer<QObject> Control;
    QByteArray Property;
    TTextPair Text;
  };
  std::vector<TEntry> entries_;
  int shown_;
};

}  // namespace lumora
