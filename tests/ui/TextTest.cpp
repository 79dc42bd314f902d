// The small text helpers that both programs share.
#include "ui/Text.h"

#include <gtest/gtest.h>

#include "ui/Dialog.h"
#include "ui/ScriptDriver.h"
#include "ui/Toolkit.h"

namespace {

// TrimWhitespace strips all six of the blanks listed here from both ends. TrimSpaces strips only
// the space character, so the tab inside stays, and so does the trailing " \t", because the last
// character is a tab. Input made only of blanks comes out empty.
TEST(Text, TrimsCutTheBlanksTheyName) {
  EXPECT_EQ(ui::TrimWhitespace(" \t\r\n\v\fA B \t\r\n\v\f"), "A B");
  EXPECT_EQ(ui::TrimWhitespace(" \t "), "");
  EXPECT_EQ(ui::TrimSpaces("  A\tB \t"), "A\tB \t");
  EXPECT_EQ(ui::TrimSpaces("   "), "");
}

TEST(Text, DigitsAreZeroToNineOnly) {
  // The empty string counts as all digits, since it holds no other character.
  EXPECT_TRUE(ui::IsDigits(""));
  EXPECT_TRUE(ui::IsDigits("0123456789"));
  EXPECT_FALSE(ui::IsDigits("12 3"));
  EXPECT_FALSE(ui::IsDigits("\xB2"));  // a superscript two in Latin-1 is no digit
  EXPECT_TRUE(ui::StartsWithIgnoringCase("Maharashtra", "MAHA"));
  // A prefix longer than the text never matches, even when the text is a prefix of it.
  EXPECT_FALSE(ui::StartsWithIgnoringCase("MA", "MAHA"));
}

TEST(Text, TheAccessKeyAndTheCaptionAsShown) {
  // A doubled ampersand is a literal "&" and never marks the key. A lone ampersand at the end
  // stays in the caption as shown.
  EXPECT_EQ(ui::AccessKeyOf("&Edit"), 'E');
  EXPECT_EQ(ui::AccessKeyOf("Save && &Next"), 'N');
  EXPECT_EQ(ui::AccessKeyOf("A && B"), 0);
  EXPECT_EQ(ui::WithoutAccessKey("Save && &Next"), "Save & Next");
  EXPECT_EQ(ui::WithoutAccessKey("C&lose&"), "Close&");
}

// The refusal callback fires once for each typed or pasted input and once for each set text that
// loses characters, not once per character. The paste drops '|' and '\n' but counts once, and
// "|E|" counts once.
TEST(Text, ARefusedCharacterIsNeitherTypedNorPastedNorSet) {
  constexpr int kBox = 10;
  ui::DialogTemplate t{.resourceId = 503, .caption = "Box", .size = {200, 60}};
  t.controls = {{.kind = ui::ControlKind::Edit, .id = kBox}};
  ui::ScriptDriver driver;
  ui::Toolkit toolkit{driver};
  ui::Dialog dialog{toolkit, t};
  int refused = 0;
  // Registered before Create, so the rule is in place for the first input.
  ui::RefuseCharacters(dialog, kBox, "|\n", [&refused] { ++refused; });
  dialog.Create();
  driver.Type(kBox, "A|B").Paste(kBox, "C|D\n");
  driver.Play(dialog);
  EXPECT_EQ(dialog.GetDlgItemText(kBox), "ABCD");
  EXPECT_EQ(refused, 2) << "the typed one and the pasted ones";
  dialog.SetDlgItemText(kBox, "|E|");
  EXPECT_EQ(dialog.GetDlgItemText(kBox), "E");
  EXPECT_EQ(refused, 3);
}

}  // namespace
