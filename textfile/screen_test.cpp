// The character screen's print rules and the reply editor's keys.
#include "textfile/screen.h"

#include <gtest/gtest.h>

#include "textfile/reply_editor.h"

namespace textfile {
namespace {

std::string Xs(int n, char c = 'x') { return std::string(n, c); }

TEST(Screen, FitRuleWrapAndLineEnds) {
  Screen s;
  s.Print("abc", false);
  s.Print(Xs(78), false);  // 3 + 78 > 80: does not fit, starts the next row
  EXPECT_EQ(s.RowTrimmed(1), "abc");
  EXPECT_EQ(s.RowTrimmed(2), Xs(78));
  s.Print("yy", false);  // fills column 80 exactly
  EXPECT_EQ(s.Column(), 81);
  s.Print("", true);  // the wrap is the line end: no empty row
  EXPECT_EQ(s.Row(), 3);
  EXPECT_EQ(s.Column(), 1);

  Screen t;
  t.Print(Xs(80), false);
  t.Print("", false);  // an empty text does not move
  EXPECT_EQ(t.Row(), 1);
  t.Print("z", false);  // the next non-empty text starts the next row
  EXPECT_EQ(t.RowTrimmed(2), "z");

  Screen u;
  u.Print(Xs(85, 'a'), true);  // from column 1 a long text wraps after column 80
  EXPECT_EQ(u.RowTrimmed(1), Xs(80, 'a'));
  EXPECT_EQ(u.RowTrimmed(2), Xs(5, 'a'));
  EXPECT_EQ(u.Row(), 3);
  u.Print("", true);  // an empty text with a line end gives an empty row
  EXPECT_EQ(u.Row(), 4);
  u.Print("p\r\nq\rr\ns", true);
  EXPECT_EQ(u.RowTrimmed(4), "p");
  EXPECT_EQ(u.RowTrimmed(5), "q");
  EXPECT_EQ(u.RowTrimmed(6), "r");
  EXPECT_EQ(u.RowTrimmed(7), "s");
}

TEST(Screen, ScrollsAtTheBottom) {
  Screen s;
  for (int i = 1; i <= 26; ++i) s.Print("line" + std::to_string(i), true);
  EXPECT_EQ(s.Row(), 25);
  EXPECT_EQ(s.RowTrimmed(1), "line3");
  EXPECT_EQ(s.RowTrimmed(24), "line26");
  EXPECT_EQ(s.RowTrimmed(25), "");
  s.Clear();
  EXPECT_EQ(s.Row(), 1);
  EXPECT_EQ(s.RowTrimmed(1), "");
}

std::string Type(const std::string& keys, std::string* typed = nullptr) {
  ReplyEditor e;
  for (unsigned char k : keys) e.Key(k);
  if (typed) *typed = e.Typed();
  return e.Result();
}

TEST(ReplyEditor, Keys) {
  struct Case {
    std::string keys, typed, result;
  } cases[] = {
      {"a,b", "ab", "ab"},             // the comma is refused
      {"\"a,b\"", "\"a,b\"", "a,b"},   // quoted: commas allowed
      {"\"a,b\"c", "\"a,b\"", "a,b"},  // nothing after the closing quote
      {"\"a,b\" ", "\"a,b\"", "a,b"},
      {"\"ab", "\"ab", "ab"},     // unclosed quote
      {"a\"b,", "a\"b", "a\"b"},  // a quote elsewhere is ordinary
      {" 12 ", " 12 ", " 12 "},   // blanks kept
      {"abc\b\bd", "ad", "ad"},   // backspace
      {"\b", "", ""},
      {"ab\tc", "ab      c", "ab      c"},  // tab to the next multiple of 8
      {"12345678\t", "12345678        ", "12345678        "},
      {std::string("a\nb\x0b\x0c\x1c\x1d\x1e\x1f", 8), "ab", "ab"},  // ignored keys
      {"\"x\"\t", "\"x\"", "x"},                                     // tab blanks under the same checks
  };
  for (const auto& c : cases) {
    std::string typed;
    EXPECT_EQ(Type(c.keys, &typed), c.result) << c.keys;
    EXPECT_EQ(typed, c.typed) << c.keys;
  }
}

TEST(ReplyEditor, HoldsAtMost255Characters) {
  std::string typed;
  Type(Xs(300), &typed);
  EXPECT_EQ(typed.size(), 255u);
  Type(Xs(250) + "\t", &typed);
  EXPECT_EQ(typed.size(), 255u);
  ReplyEditor e;
  EXPECT_EQ(e.Key(13), ReplyEditor::Effect::kEnter);
}

}  // namespace
}  // namespace textfile
