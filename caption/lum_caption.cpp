/*
 * Keeps the captions in captions_, keyed by GetSyncWidth of a time, and sends every change through
 * AddCaption, Edit and Delete, so that the OnAdd, OnEdit and OnDelete handlers can alter or refuse
 * it. AppendList and InsertList rebuild times from keys with KeyNumber and re-add each entry
 * through Add. While reading_ is set, AddCaption fires no event and keeps the first caption at a
 * time.
 */
#include "caption/lum_caption.h"

#include <utility>

#include "caption/caption_text.h"
#include "caption/caption_time.h"

namespace lumora {
namespace {

const char kSameTimeMessage[] = "같은 싱크가 존재합니다.\n덮어쓰겠습니까?";

// The decimal text of a time text, as the list stores it; false when it is not a number.
bool NormalTime(const std::string& text, std::string& time) {
  // "+7" and "007" both become "7", so every spelling of a time gives one key.
  int number = 0;
  if (!ParseTime(text, number)) return false;
  time = std::to_string(number);
  return true;
}

// A list holding only one entry with an empty text counts as empty too.
bool IsEmptyList(const TTarnHash& list) { return list.Count() == 0 || (list.Count() == 1 && list.Value(0).empty()); }

}  // namespace

std::string TLumCaption::GetSyncWidth(const std::string& time) { return TimeKey(time); }

int TLumCaption::AddCaption(const std::string& timeText, std::string caption, std::string& key) {
  std::string time;
  if (!NormalTime(timeText, time)) return 0;
  bool mayChange = true;
  if (captions_.IndexOfKey(GetSyncWidth(time)) >= 0) {
    if (reading_) return 0;  // a file's first caption at a time wins
    if (OnAdd) OnAdd(*this, kSameTimeMessage, time, caption, mayChange);
  } else if (!reading_ && OnAdd) {
    OnAdd(*this, std::string(), time, caption, mayChange);
  }
  // The handler may rewrite time and caption through its references, so the time is checked again,
  // and a refusal or a non-number returns 0.
  if (!mayChange || !NormalTime(time, time)) return 0;
  if (captions_.SetValue(GetSyncWidth(time), std::move(caption)) == 0) return 0;
  key = GetSyncWidth(time);
  return 1;
}

int TLumCaption::Add(const std::string& time, const std::string& caption) {
  std::string key;
  return AddCaption(time, caption, key);
}

int TLumCaption::Edit(const std::string& oldTimeText, const std::string& newTimeText, const std::string& captionText) {
  std::string oldTime, newTime, caption = captionText;
  if (!NormalTime(oldTimeText, oldTime) || !NormalTime(newTimeText, newTime)) return 0;
  if (captions_.IndexOfKey(GetSyncWidth(newTime)) < 0) {
    // A free new time: add there, then let the old entry go, so that an edit always moves.
    std::string key;
    if (!AddCaption(newTime, caption, key)) return 0;
    // AddCaption reports the key actually used; if OnAdd moved the caption onto the old time,
    // deleting that key would drop the caption just stored.
    if (key != GetSyncWidth(oldTime)) captions_.DeleteKey(GetSyncWidth(oldTime));
    return 1;
  }
  bool mayChange = true;
  if (OnEdit) OnEdit(*this, std::string(), oldTime, newTime, caption, mayChange);
  if (!mayChange || !NormalTime(oldTime, oldTime) || !NormalTime(newTime, newTime)) return 0;
  // Deleting first and setting after means that an edit onto its own time replaces that caption's
  // text.
  captions_.DeleteKey(GetSyncWidth(oldTime));
  return captions_.SetValue(GetSyncWidth(newTime), caption) > 0 ? 1 : 0;
}

int TLumCaption::Delete(const std::string& time) {
  const std::string key = GetSyncWidth(time);
  if (captions_.IndexOfKey(key) < 0) return 1;
  bool mayDelete = true;
  if (OnDelete) OnDelete(*this, std::string(), mayDelete);
  if (!mayDelete) return 0;
  captions_.DeleteKey(key);
  return 1;
}

int TLumCaption::IndexOf(const std::string& time) const { return captions_.IndexOfKey(GetSyncWidth(time)); }

std::string TLumCaption::Get(const std::string& time) const {
  return IndexOf(time) < 0 ? std::string() : captions_.ValueOf(GetSyncWidth(time));
}

std::string TLumCaption::EncodeCaption(const std::string& text) {
  return ReplaceText(ReplaceText(text, "\r", "", true), "\n", "<BR>", true);
}

std::string TLumCaption::DecodeCaption(const std::string& text) {
  // Source line breaks are dropped before markup breaks become LF, so "a\r\nb<BR>c" decodes to
  // "ab\nc".
  std::string result = ReplaceText(ReplaceText(text, "\r", "", true), "\n", "", true);
  return ReplaceText(ReplaceText(result, "<BR>", "\n", true), "<P>", "\n", true);
}

void TLumCaption::TagStrip() {
  for (int i = 0; i < captions_.Count(); ++i) {
    const std::string& caption = captions_.Value(i);
    // Breaks are turned into LF before every "<...>" block is removed, so they survive:
    // "<B>Hi</B><BR>yo" becomes "Hi\nyo", then "Hi<BR>yo".
    std::string text = RemoveBlocks(ReplaceText(caption, "<BR>", "\n", true), "<", ">", "");
    text = ReplaceText(text, "\n", "<BR>", true);
    if (text != caption) captions_.SetValue(captions_.Key(i), text);
  }
}

int TLumCaption::AppendList(const TTarnHash& other) {
  if (IsEmptyList(other)) return 0;
  const TTarnHash entries = other;  // the other list may be this one
  long long base = 0;
  if (captions_.Count() > 0) {
    // With a last key of 5000 and entries at 0 and 1500, base is 6000 and the times are 6000 and
    // 7500; entries starting at 200 give base 5000 and times from 5200.
    base = KeyNumber(captions_.Key(captions_.Count() - 1));
    // A list that starts at time 0 or before still goes after the last caption.
    if (KeyNumber(entries.Key(0)) <= 0) base += 1000;
  }
  for (int i = 0; i < entries.Count(); ++i) Add(std::to_string(base + KeyNumber(entries.Key(i))), entries.Value(i));
  return 1;
}

int TLumCaption::InsertList(const std::string& timeText, const TTarnHash& other) {
  if (IsEmptyList(other)) return 0;
  int time = 0;
  if (!ParseTime(timeText, time)) return 0;
  const int e = IndexOf(time);
  // A list of at most one caption, or a free non-negative time, is appended; a negative time with
  // no caption there goes on with no shift.
  if (captions_.Count() <= 1 || (time >= 0 && e < 0)) return AppendList(other);

  long long shift = 0;
  const long long otherFirst = KeyNumber(other.Key(0));
  if (e >= 0) {
    const long long at = KeyNumber(captions_.Key(e));
    // With the caption at 5000 and the other list starting at 0, shift is 6000, which puts the
    // first inserted caption 1000 after it.
    if (otherFirst <= at) shift = at - otherFirst + 1000;
  }
  TTarnHash work(other.Count());
  for (int i = 0; i < other.Count(); ++i)
    work.SetValue(GetSyncWidth(std::to_string(KeyNumber(other.Key(i)) + shift)), other.Value(i));

  // Every caption after entry e moves behind the inserted ones, the last one first, so that
  // none is moved onto one that has not moved yet.
  if (e + 1 < captions_.Count()) {
    const long long last = KeyNumber(work.Key(work.Count() - 1));
    const long long next = KeyNumber(captions_.Key(e + 1));
    if (last >= next) {
      // With the last inserted caption at 8000 and the next caption at 6500, amount is 2500,
      // moving 6500 to 9000, 1000 behind.
      const long long amount = last - next + 1000;
      std::vector<std::string> later;
      for (int i = e + 1; i < captions_.Count(); ++i) later.push_back(captions_.Key(i));
      for (auto key = later.rbegin(); key != later.rend(); ++key) {
        const int index = captions_.IndexOfKey(*key);
        if (index < 0) continue;  // an event handler took it away
        const std::string caption = captions_.Value(index);
        const long long from = KeyNumber(*key);
        // Each move goes through Edit, so OnEdit or OnAdd can change or refuse it.
        Edit(std::to_string(from), std::to_string(from + amount), caption);
      }
    }
  }
  for (int i = 0; i < work.Count(); ++i) Add(std::to_string(KeyNumber(work.Key(i))), work.Value(i));
  return 1;
}

}  // namespace lumora
