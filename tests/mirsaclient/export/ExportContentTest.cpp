// The export's names and contents, worked out from the file name and the plain text.
#include <gtest/gtest.h>

#include "mirsaclient/export/ExportContent.h"
#include "mirsaclient/export/ExportNames.h"
#include "mirsaclient/shell/ProcessState.h"

namespace {

using namespace mirsa;

// This moment stamps as 07032004090503, day first and seconds last, which is the form TimeStamp
// shows for 31/12/1999 23:59:58.
constexpr platform::LocalDateTime kMoment{2004, 3, 7, 9, 5, 3};

TEST(ExportNames, ComeFromTheFileNameAlone) {
  struct Case {
    const char* source;
    const char* exportName;
    const char* diskName;
    const char* previewName;
  };
  // The export name keeps everything from the first dot after the first character ("a.b.c" keeps
  // ".b.c"), while the disk name keeps only the text from the last dot (".c"). The preview name
  // cuts at that first dot and adds ".txt". A leading dot alone starts no extension, so ".hidden"
  // gets none.
  const Case cases[] = {
      {"CHECKAPP.1", "H07032004090503.1", "F07032004090503.1", "CHECKAPP.txt"},
      {"T07032004090503023.12", "H07032004090503.12", "F07032004090503.12",
       "T07032004090503023.txt"},
      {"CHECKAPP.", "H07032004090503.", "F07032004090503.", "CHECKAPP.txt"},
      {"NOTES", "H07032004090503", "F07032004090503", "NOTES.txt"},
      {"a.b.c", "H07032004090503.b.c", "F07032004090503.c", "a.txt"},
      {".hidden", "H07032004090503", "F07032004090503", ".hidden.txt"},
      {".x.1", "H07032004090503.1", "F07032004090503.1", ".x.txt"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExportName(c.source, kMoment), c.exportName) << c.source;
    EXPECT_EQ(DiskName(c.source, kMoment), c.diskName) << c.source;
    EXPECT_EQ(PreviewName(c.source), c.previewName) << c.source;
  }
  EXPECT_EQ(TimeStamp({1999, 12, 31, 23, 59, 58}), "31121999235958");
  EXPECT_EQ(MomentText(kMoment), "07/03/2004 09:05:03");
}

TEST(ExportNames, OnlyTheCheckedRecordFileOfTheBank) {
  // The bank code is a process-wide global, so the state is reset before and after the test so
  // that no other test sees "12".
  ResetProcessState();
  g_strBankCode = "12";
  // The name must be CHECKAPP. followed by exactly the bank code, in any case; other extensions, a
  // missing dot, extra characters or another prefix are refused.
  EXPECT_TRUE(IsCheckedRecordFileName("CHECKAPP.12"));
  EXPECT_TRUE(IsCheckedRecordFileName("checkapp.12"));
  for (const char* other : {"CHECKAPP.1", "CHECKAPP.txt", "CHECKAPP", "CHECKAPP.12x", "NEWAPP.12"})
    EXPECT_FALSE(IsCheckedRecordFileName(other)) << other;
  g_strBankCode = "";
  EXPECT_TRUE(IsCheckedRecordFileName("CHECKAPP."));
  ResetProcessState();
}

TEST(ExportContent, EndsAtTheFirstTrailerInAnyCase) {
  struct Case {
    const char* plain;
    const char* exported;
    const char* onDisk;
  };
  // The export adds "H" and stops at the first END line in any case, dropping what follows. The
  // disk form adds "F", appends the moment to the header line and "|MANUAL|FLOPPY" to the last
  // line. Without a trailer, an empty line is added and takes that suffix.
  const Case cases[] = {
      {"HDR|2\nA|B\nC|D\nEND", "H\nHDR|2\nA|B\nC|D\nEND\n",
       "F\nHDR|2|07/03/2004 09:05:03\nA|B\nC|D\nEND|MANUAL|FLOPPY\n"},
      {"HDR|1\nA\nend\nAFTER\n", "H\nHDR|1\nA\nend\n",
       "F\nHDR|1|07/03/2004 09:05:03\nA\nend|MANUAL|FLOPPY\n"},
      // No trailer: every line and one empty line; on the disk the last line is the stamp.
      {"HDR|1\nA", "H\nHDR|1\nA\n\n", "F\nHDR|1|07/03/2004 09:05:03\nA\n|MANUAL|FLOPPY\n"},
      {"", "H\n\n", "F\n|07/03/2004 09:05:03\n|MANUAL|FLOPPY\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExportContent(c.plain), c.exported) << c.plain;
    EXPECT_EQ(DiskContent(c.plain, "07/03/2004 09:05:03"), c.onDisk) << c.plain;
  }
}

}  // namespace
