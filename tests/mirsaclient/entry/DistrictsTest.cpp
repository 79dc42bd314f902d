/*
 * Tests for filling the state and district combos from DISTRICTS.TXT, where each line holds a
 * state and then its districts, separated by '|'. Each test writes the file into the fixture's
 * folder, fills the state combo with LoadStateList and the district combo with LoadDistrictList,
 * then checks the items, the selection and the result of each load. A line reading "END" ends the
 * reading. States are compared and sorted without regard to case, and districts come back sorted.
 * The last two tests play scripted steps against the form, so that a selection change on the state
 * combo runs OnStateChanged.
 */
#include "mirsaclient/entry/Districts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mirsaclient/resources/ApplicationFormIds.h"
#include "tests/mirsaclient/entry/EntryFixture.h"

namespace {

using mirsa::IDC_DISTRICT;
using mirsa::IDC_STATE;
using Items = std::vector<std::string>;

// Fixture over EntryTest, which supplies the `form` and `driver` used below. The two accessors
// give the state and district combos by their resource ids.
class Districts : public mirsa_test::EntryTest {
 protected:
  ui::Control& states() { return form.control(IDC_STATE); }
  ui::Control& districts() { return form.control(IDC_DISTRICT); }
  // Writes the districts file in text mode, as an editor of the branch would.
  static void WriteDistricts(const std::string& text) {
    // CR is inserted before each LF, so "GOA\nEND\n" is written as "GOA\r\nEND\r\n".
    std::string file;
    for (char c : text) {
      if (c == '\n') file.push_back('\r');
      file.push_back(c);
    }
    mirsa_test::WriteBytes("DISTRICTS.TXT", file);
  }
  Items DistrictsOf(const std::string& state) {
    // The load is expected to succeed in every test that calls this helper. The combo's items are
    // read only after the load.
    EXPECT_TRUE(mirsa::LoadDistrictList(districts(), state));
    return districts().items();
  }
};

TEST_F(Districts, OneStateWithTwoDistricts) {
  // The districts are given as SOUTH then NORTH, and the expected order is NORTH then SOUTH.
  WriteDistricts("GOA|SOUTH GOA|NORTH GOA\nEND\n");
  EXPECT_TRUE(mirsa::DistrictsFileAvailable());
  ASSERT_TRUE(mirsa::LoadStateList(states()));
  EXPECT_EQ(states().items(), Items{"GOA"});
  EXPECT_EQ(states().text(), "GOA") << "item 0 is selected";
  EXPECT_EQ(DistrictsOf("GOA"), (Items{"NORTH GOA", "SOUTH GOA"})) << "kept sorted";
}

TEST_F(Districts, AFileThatBeginsWithTheTrailerHoldsNoState) {
  // "END" on the first line stops the reading, so the GOA line is never reached. Nothing is
  // selected and the state text is empty, so looking up that empty text finds no district.
  WriteDistricts("END\nGOA|NORTH GOA\n");
  ASSERT_TRUE(mirsa::LoadStateList(states()));
  EXPECT_TRUE(states().items().empty());
  EXPECT_EQ(states().selection(), -1);
  EXPECT_TRUE(DistrictsOf(states().text()).empty());
}

TEST_F(Districts, ATrailingSeparatorGivesOneEmptyDistrict) {
  // "LADAKH|" splits into the state and one empty field after the separator.
  WriteDistricts("LADAKH|\n");
  ASSERT_TRUE(mirsa::LoadStateList(states()));
  EXPECT_EQ(states().items(), Items{"LADAKH"});
  EXPECT_EQ(DistrictsOf("LADAKH"), Items{""});
}

TEST_F(Districts, StatesAreComparedAndSortedWithoutRegardToCase) {
  // Sorting ignores case, so ASSAM, Chandigarh, delhi come out in that order. The lookups "DELHI"
  // and "chandigarh" still match the lines spelled differently.
  WriteDistricts("delhi|SHAHDARA|new delhi\nASSAM|MAJULI\nChandigarh|CHANDIGARH\n");
  ASSERT_TRUE(mirsa::LoadStateList(states()));
  EXPECT_EQ(states().items(), (Items{"ASSAM", "Chandigarh", "delhi"}));
  EXPECT_EQ(DistrictsOf("DELHI"), (Items{"new delhi", "SHAHDARA"}));
  EXPECT_EQ(DistrictsOf("chandigarh"), Items{"CHANDIGARH"});
  EXPECT_TRUE(DistrictsOf("GOA").empty()) << "a state without a line has no district";
  EXPECT_TRUE(DistrictsOf("DEL").empty()) << "the whole name must match";
}

TEST_F(Districts, AStateOnTwoLinesHasTheDistrictsOfBoth) {
  // KERALA and Kerala stay two items in the state combo, yet a lookup of either gathers the
  // districts of both lines. KERALA|JUNK comes after END and is never read.
  WriteDistricts("KERALA|KOLLAM|IDUKKI\nGOA|NORTH GOA\nKerala|WAYANAD\nEND\nKERALA|JUNK\n");
  ASSERT_TRUE(mirsa::LoadStateList(states()));
  EXPECT_EQ(states().items(), (Items{"GOA", "KERALA", "Kerala"}));
  EXPECT_EQ(DistrictsOf("Kerala"), (Items{"IDUKKI", "KOLLAM", "WAYANAD"}));
}

TEST_F(Districts, WithoutTheFileEveryLoadFailsAndTheCombosKeepWhatTheyHad) {
  // No file is written in this test.
  EXPECT_FALSE(mirsa::DistrictsFileAvailable());
  states().AddItem("GOA");
  EXPECT_FALSE(mirsa::LoadStateList(states()));
  EXPECT_EQ(states().items(), Items{"GOA"});
  districts().AddItem("NORTH GOA");
  EXPECT_FALSE(mirsa::LoadDistrictList(districts(), "GOA"));
  // The district combo is emptied even though its load fails, while the state combo keeps the GOA
  // it had.
  EXPECT_TRUE(districts().items().empty()) << "the list is emptied before the file is opened";
}

TEST_F(Districts, AFolderOfTheFilesNameIsNoFile) {
  // A directory with the file's exact name must not count as the districts file.
  std::filesystem::create_directory("DISTRICTS.TXT");
  EXPECT_FALSE(mirsa::DistrictsFileAvailable());
  EXPECT_FALSE(mirsa::LoadStateList(states()));
}

TEST_F(Districts, TheFileNameIsFoundWhateverItsCase) {
  // Written directly with CR LF and a lower-case name.
  mirsa_test::WriteBytes("districts.txt", "GOA|NORTH GOA\r\n");
  EXPECT_TRUE(mirsa::DistrictsFileAvailable());
  EXPECT_EQ(DistrictsOf("GOA"), Items{"NORTH GOA"});
}

TEST_F(Districts, TheShippedFileHoldsEveryStateAndDistrict) {
  mirsa_test::CopyShippedDistricts();
  ASSERT_TRUE(mirsa::LoadStateList(states()));
  const Items all = states().items();
  EXPECT_EQ(all.size(), 36u);
  EXPECT_EQ(all.front(), "ANDAMAN AND NICOBAR ISLANDS");
  std::size_t count = 0;
  for (const std::string& state : all) {
    const Items of = DistrictsOf(state);
    EXPECT_FALSE(of.empty()) << state;
    for (const std::string& district : of) EXPECT_FALSE(district.empty()) << state;
    count += of.size();
  }
  EXPECT_EQ(count, 777u);
  const Items maharashtra = DistrictsOf("MAHARASHTRA");
  EXPECT_NE(std::find(maharashtra.begin(), maharashtra.end(), "PUNE"), maharashtra.end());
}

TEST_F(Districts, ChoosingAStateLoadsItsDistricts) {
  WriteDistricts("GOA|SOUTH GOA|NORTH GOA\nKERALA|KOLLAM\n");
  ASSERT_TRUE(mirsa::LoadStateList(states()));
  // The handler is attached before Create, so the played selection change reaches it.
  form.On(IDC_STATE, ui::Event::SelChange, [this] { mirsa::OnStateChanged(form); });
  form.Create();
  // Index 1 is KERALA, because the sorted states are GOA then KERALA.
  driver.Choose(IDC_STATE, 1, mirsa::IDD_APPLICATION_FORM);
  driver.Play(form);
  EXPECT_EQ(districts().items(), Items{"KOLLAM"});
  EXPECT_EQ(districts().text(), "KOLLAM");
  // Loading the districts of a named state shows no message box.
  EXPECT_TRUE(driver.boxes().empty());
}

TEST_F(Districts, ChoosingAnEmptyStateAsksForOne) {
  // The line with an empty state name sorts first, so it becomes item 0.
  WriteDistricts("|NO STATE\nGOA|NORTH GOA\n");
  ASSERT_TRUE(mirsa::LoadStateList(states()));
  ASSERT_EQ(states().items(), (Items{"", "GOA"}));
  form.On(IDC_STATE, ui::Event::SelChange, [this] { mirsa::OnStateChanged(form); });
  form.Create();
  // Choosing GOA first means the later choice of item 0 is a real selection change. Moving the
  // focus to the city box shows that the prompt sends the focus back to the state combo. The
  // prompt itself is the only box the script answers.
  driver.Choose(IDC_STATE, 1, mirsa::IDD_APPLICATION_FORM)
      .Focus(mirsa::IDC_CITY, mirsa::IDD_APPLICATION_FORM)
      .Choose(IDC_STATE, 0, mirsa::IDD_APPLICATION_FORM)
      .Answer({.text = "Please Select a State",
               .caption = "TALVO",
               .icon = ui::Icon::None,
               .buttons = ui::Buttons::Ok});
  driver.Play(form);
  EXPECT_TRUE(driver.scriptDone());
  EXPECT_EQ(form.focus(), &states());
  // The empty state's own district still loads and is selected.
  EXPECT_EQ(districts().items(), Items{"NO STATE"});
  EXPECT_EQ(districts().selection(), 0);
}

}  // namespace
