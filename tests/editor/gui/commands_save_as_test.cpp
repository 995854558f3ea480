#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "editor/save_as_box.h"
#include "editor/suggested_name.h"
#include "editor_fixture.h"
#include "platform/system_path.h"
#include "record/item_files.h"
#include "tests/ordinary_user.h"

namespace editor::testing {
namespace {

using platform::testing::SaveAsScript;

// --- The suggested name, from the boxes alone ---

struct SuggestionCase {
  const char* name;
  NameBoxes boxes;
  const char* suggested;
};
void PrintTo(const SuggestionCase& c, std::ostream* os) { *os << c.name; }

constexpr int kGold = 11, kDisplayGold = 4, kSword = 1, kDisplayNothing = 3;

class SuggestedNameTest : public ::testing::TestWithParam<SuggestionCase> {};

TEST_P(SuggestedNameTest, NamesTheFile) {
  EXPECT_EQ(SuggestedFileName(GetParam().boxes), GetParam().suggested);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SuggestedNameTest,
    ::testing::Values(
        SuggestionCase{"GoldShowingItsAmount", {kGold, kDisplayGold, 1, "5000", "Id", "Un"},
                       "Gold 5000"},
        SuggestionCase{"GoldWithAnEmptyPrice", {kGold, kDisplayGold, 0, "", "Id", "Un"}, "Gold "},
        SuggestionCase{"GoldShowingSomethingElse", {kGold, kDisplayNothing, 0, "5000", "Id", "Un"},
                       "Un"},
        SuggestionCase{"DisplayGoldOnASword", {kSword, kDisplayGold, 1, "5000", "Id", "Un"}, "Id"},
        SuggestionCase{"NoTypeChosen", {-1, kDisplayGold, 1, "5000", "Id", "Un"}, "Id"},
        SuggestionCase{"Identified", {kSword, kDisplayNothing, 1, "9", "Blade", "Un"}, "Blade"},
        SuggestionCase{"IdentifiedWithAnEmptyName", {kSword, kDisplayNothing, 1, "9", "", "Un"},
                       ""},
        SuggestionCase{"Unidentified", {kSword, kDisplayNothing, 0, "9", "Blade", "Rusty"},
                       "Rusty"},
        SuggestionCase{"NameOfCharactersAFileCannotHave",
                       {kSword, kDisplayNothing, 0, "9", "", "a/b:c"}, "a_b:c"}),
    [](const auto& info) { return info.param.name; });

// --- Names from an item file: whatever they hold, one plain file name ---

QString Repeated(const QString& text, int times) { return text.repeated(times); }

struct HostileCase {
  const char* name;
  QString itemName;
  QString suggested;  // offered in the dialog, which adds ".itm"
};
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

const QString kEuro = QString(QChar(0x20AC));                      // 3 bytes in a file name
const QString kGrin = QString::fromUtf16(u"\U0001F600");           // 4 bytes, two UTF-16 units
const QString kRawByte = platform::PathFromSystem(QByteArray("\xFF"));  // a byte that is no text

const HostileCase kHostileNames[] = {
    {"ParentFolders", "../../../escaped", "___.._.._escaped"},
    {"SubFolder", "bags/sword", "bags_sword"},
    {"Absolute", "/etc/cron.d/job", "_etc_cron.d_job"},
    {"Dot", ".", "_"},
    {"DotDot", "..", "__"},
    {"Hidden", ".hidden", "_hidden"},
    {"HomeFolder", "~", "_"},
    {"UsersHome", "~nobody", "_nobody"},
    {"TildeInside", "a~b", "a~b"},
    {"Quotes", "say \"..\" now", "say _.._ now"},
    {"ControlCharacters", QString("tab\tline\nbell") + QChar(7) + QChar(0x7F) + QChar(0x81) + "end",
     "tab_line_bell___end"},
    {"Nul", QString("a") + QChar(0) + "b", "a_b"},
    {"LoneSurrogate", QString("a") + QChar(0xD800) + "b", "a_b"},
    {"KeptAsTheyAre", "Griswold's Edge \\ (+3): *?<>|", "Griswold's Edge \\ (+3): *?<>|"},
    {"RawBytesKept", "bad" + kRawByte, "bad" + kRawByte},
    {"LongAscii", Repeated("a", 300), Repeated("a", 251)},
    {"LongThreeByteCharacters", Repeated(kEuro, 200), Repeated(kEuro, 83)},
    {"LongFourByteCharacters", Repeated(kGrin, 100), Repeated(kGrin, 62)},
    {"CutBeforeACharacterThatDoesNotFit", Repeated("a", 249) + kEuro, Repeated("a", 249)},
    {"LongRawBytes", Repeated(kRawByte, 300), Repeated(kRawByte, 251)},
};

class HostileNameTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileNameTest, BecomesOnePlainFileName) {
  const HostileCase& c = GetParam();
  EXPECT_EQ(SuggestedFileName({kSword, kDisplayNothing, 0, "9", "", c.itemName}), c.suggested);
  EXPECT_EQ(SuggestedFileName({kSword, kDisplayNothing, 1, "9", c.itemName, ""}), c.suggested);
}

INSTANTIATE_TEST_SUITE_P(Names, HostileNameTest, ::testing::ValuesIn(kHostileNames),
                         [](const auto& info) { return info.param.name; });

TEST(HostileGoldTest, PriceTooLongForAFileNameIsCut) {
  EXPECT_EQ(SuggestedFileName({kGold, kDisplayGold, 0, Repeated("9", 300), "", ""}),
            "Gold " + Repeated("9", 246));
}

// --- Save As in the editor window ---

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template <size_t N>
QByteArray Bytes(const std::array<uint8_t, N>& header) {
  return QByteArray(reinterpret_cast<const char*>(header.data()), N);
}

// The file holds the format's header and then exactly the record.
void ExpectItemFile(const QString& path, record::ItemFileKind kind, const std::string& hex) {
  const QByteArray bytes = FileBytes(path);
  const bool itm = kind == record::ItemFileKind::Itm;
  const QByteArray header = itm ? Bytes(record::ItmHeader) : Bytes(record::ZifMagic);
  ASSERT_EQ(bytes.size(), itm ? record::kItmFileBytes : record::kZifFileBytes) << path.toStdString();
  EXPECT_TRUE(bytes.startsWith(header));
  record::ItemHex read;
  const std::string local = QFile::encodeName(path).toStdString();
  const auto report = itm ? record::LoadItmFile(local, read) : record::LoadZifFile(local, read);
  ASSERT_EQ(report.outcome, record::LoadOutcome::Loaded);
  EXPECT_EQ(read.Text(), hex);
}

QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

class SaveAsTest : public EditorTest {
 protected:
  QString In(const QString& name) const { return temp_.path() + "/" + name; }
  SaveAsScript dialog_;
};

// Which box the suggestion comes from, each box holding a text of its own.
struct BoxesCase {
  const char* name;
  int itemUse, showStat, identified;
  const char* suggested;
};
void PrintTo(const BoxesCase& c, std::ostream* os) { *os << c.name; }

class SuggestionInWindowTest : public SaveAsTest, public ::testing::WithParamInterface<BoxesCase> {};

TEST_P(SuggestionInWindowTest, DialogOffersTheNameOfTheBoxesAsTheyStand) {
  const BoxesCase& c = GetParam();
  Form1& f = Start();
  f.Combo_ItemUse.SetListIndex(c.itemUse);
  f.Combo_ShowStat.SetListIndex(c.showStat);
  f.Check_Ident.SetValue(c.identified);
  f.Text_Price.SetText("5000");
  f.Text_iName.SetText("Shown Identified");
  f.Text_uName.SetText("Shown Unidentified");
  f.mnuSaveAs.Trigger();

  ASSERT_EQ(dialog_.Calls().size(), 1);
  const SaveAsScript::Shown& shown = dialog_.Calls()[0];
  EXPECT_EQ(shown.fileName, c.suggested);
  EXPECT_EQ(shown.title, "Save Item As");
  EXPECT_EQ(shown.filter, "Item Files (*.itm)|*.itm|Zorvanes Item Files (*.zif)|*.zif");
  EXPECT_EQ(shown.defaultExt, "itm");
  EXPECT_EQ(shown.filterIndex, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, SuggestionInWindowTest,
    ::testing::Values(BoxesCase{"Gold", kGold, kDisplayGold, 1, "Gold 5000"},
                      BoxesCase{"Identified", kGold, kDisplayNothing, 1, "Shown Identified"},
                      BoxesCase{"Unidentified", kGold, kDisplayNothing, 0, "Shown Unidentified"}),
    [](const auto& info) { return info.param.name; });

// Save As commits nothing: the toolbar leaves the focus in the box, so the
// name still being typed is offered but the record keeps the committed one.
TEST_F(SaveAsTest, NameStillBeingTypedIsOfferedButNotSaved) {
  Form1& f = Start();
  f.Check_Ident.SetValue(1);
  const std::string committed = f.ItemHex.Text();
  ASSERT_TRUE(platform::testing::ShowAndActivate(f));
  ASSERT_TRUE(platform::testing::FocusControl(f.Text_iName));
  f.Text_iName.LineEdit()->selectAll();
  platform::testing::TypeText(f.Text_iName, "Blade");
  dialog_.Answer(In("blade.itm"), 1);
  f.Toolbar1.ClickButton(2);

  ASSERT_EQ(dialog_.Calls().size(), 1);
  EXPECT_EQ(dialog_.Calls()[0].fileName, "Blade");
  EXPECT_TRUE(f.Text_iName.HasFocus());
  EXPECT_EQ(f.ItemHex.Text(), committed);
  ExpectItemFile(In("blade.itm"), record::ItemFileKind::Itm, committed);
}

struct WriterCase {
  const char* name;
  int filterIndex;
  const char* typed;
  record::ItemFileKind written;
};
void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

class WriterTest : public SaveAsTest, public ::testing::WithParamInterface<WriterCase> {};

TEST_P(WriterTest, FilterAloneChoosesTheFormat) {
  const WriterCase& c = GetParam();
  Form1& f = Start();
  ShowRecord(DefaultWith({{7, "2A"}, {300, "C3"}}));
  dialog_.Answer(In(c.typed), c.filterIndex);
  f.mnuSaveAs.Trigger();
  ExpectItemFile(In(c.typed), c.written, f.ItemHex.Text());
  EXPECT_EQ(FilesIn(temp_.path()), QStringList{c.typed}) << "no temporary file left";
  EXPECT_EQ(boxes_.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, WriterTest,
    ::testing::Values(WriterCase{"ItmAsItm", 1, "sword.itm", record::ItemFileKind::Itm},
                      WriterCase{"ItmNamedZif", 1, "sword.zif", record::ItemFileKind::Itm},
                      WriterCase{"ZifAsZif", 2, "sword.zif", record::ItemFileKind::Zif},
                      WriterCase{"ZifNamedItm", 2, "sword.itm", record::ItemFileKind::Zif},
                      WriterCase{"ZifWithoutEnding", 2, "sword", record::ItemFileKind::Zif}),
    [](const auto& info) { return info.param.name; });

TEST_F(SaveAsTest, ExistingFileIsReplacedWhole) {
  Form1& f = Start();
  QFile old(In("sword.itm"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write(QByteArray(1000, 'x'));
  old.close();
  dialog_.Answer(In("sword.itm"), 1);
  f.mnuSaveAs.Trigger();
  ExpectItemFile(In("sword.itm"), record::ItemFileKind::Itm, f.ItemHex.Text());
}

TEST_F(SaveAsTest, CancelWritesNothingSaysNothingAndChangesNothing) {
  Form1& f = Start();
  const std::string record = f.ItemHex.Text();
  const QString caption = f.Caption();
  const QString shownName = f.Text_uName.Text();
  dialog_.Cancel();
  f.Toolbar1.ClickButton(2);
  EXPECT_EQ(dialog_.Calls().size(), 1);
  EXPECT_TRUE(FilesIn(temp_.path()).isEmpty());
  EXPECT_EQ(boxes_.Count(), 0);
  EXPECT_EQ(f.ItemHex.Text(), record);
  EXPECT_EQ(f.Caption(), caption);
  EXPECT_EQ(f.Text_uName.Text(), shownName);
}

TEST_F(SaveAsTest, ChosenFilterIsOfferedAgainNextTime) {
  Form1& f = Start();
  dialog_.Answer(In("first.zif"), 2);
  dialog_.Cancel();
  dialog_.Answer(In("third.itm"), 1);
  f.mnuSaveAs.Trigger();
  f.mnuSaveAs.Trigger();
  f.mnuSaveAs.Trigger();
  f.mnuSaveAs.Trigger();
  ASSERT_EQ(dialog_.Calls().size(), 4);
  EXPECT_EQ(dialog_.Calls()[0].filterIndex, 1) << "the first entry to begin with";
  EXPECT_EQ(dialog_.Calls()[1].filterIndex, 2);
  EXPECT_EQ(dialog_.Calls()[2].filterIndex, 2) << "a cancel keeps the choice";
  EXPECT_EQ(dialog_.Calls()[3].filterIndex, 1);
}

TEST_F(SaveAsTest, MenuShortcutAndToolbarGiveTheSameDialogAndTheSameFile) {
  Form1& f = Start();
  ShowRecord(DefaultWith({{20, "7F"}}));
  dialog_.Answer(In("menu.zif"), 2);
  dialog_.Answer(In("button.zif"), 2);
  dialog_.Answer(In("keys.zif"), 2);
  f.mnuSaveAs.Trigger();
  f.Toolbar1.ClickButton(2);
  ASSERT_TRUE(platform::testing::ShowAndActivate(f));
  ASSERT_TRUE(platform::testing::FocusControl(f.Text_DamMin));
  platform::testing::PressKey(f.Text_DamMin, Qt::Key_A, Qt::ControlModifier);
  ASSERT_EQ(dialog_.Calls().size(), 3);
  for (const SaveAsScript::Shown& shown : dialog_.Calls()) {
    EXPECT_EQ(shown.title, dialog_.Calls()[0].title);
    EXPECT_EQ(shown.filter, dialog_.Calls()[0].filter);
    EXPECT_EQ(shown.fileName, dialog_.Calls()[0].fileName);
  }
  EXPECT_EQ(FileBytes(In("menu.zif")), FileBytes(In("button.zif")));
  EXPECT_EQ(FileBytes(In("menu.zif")), FileBytes(In("keys.zif")));
  ExpectItemFile(In("menu.zif"), record::ItemFileKind::Zif, f.ItemHex.Text());
}

// A save that fails tells the user where and why, instead of passing over it.
struct FailureCase {
  const char* name;
  const char* target;  // within the test's folder, which holds "plain.txt"
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class SaveFailureTest : public SaveAsTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SaveFailureTest, IsReportedWithThePathAndTheReason) {
  QFile plain(In("plain.txt"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  Form1& f = Start();
  const std::string record = f.ItemHex.Text();
  const QString target = In(GetParam().target);
  dialog_.Answer(target, 1);
  f.mnuSaveAs.Trigger();

  ASSERT_EQ(boxes_.Count(), 1);
  const platform::MessageBoxCall& report = boxes_.Calls()[0];
  EXPECT_TRUE(report.text.contains(target)) << report.text.toStdString();
  const QString reason = report.text.mid(report.text.indexOf(target) + target.size()).trimmed();
  EXPECT_FALSE(reason.isEmpty()) << "the system's reason follows the path";
  EXPECT_EQ(report.style, platform::kStyleOk);
  EXPECT_EQ(report.title, "Quorvelin's Item Editor");
  EXPECT_EQ(FilesIn(temp_.path()), QStringList{"plain.txt"});
  EXPECT_EQ(f.ItemHex.Text(), record);
}

INSTANTIATE_TEST_SUITE_P(Targets, SaveFailureTest,
                         ::testing::Values(FailureCase{"MissingFolder", "none/sword.itm"},
                                           FailureCase{"FileForAFolder", "plain.txt/sword.itm"},
                                           FailureCase{"AFolder", ""}),
                         [](const auto& info) { return info.param.name; });

// Permission cases as an ordinary user: root may write anywhere.
class ProtectedSaveTest : public SaveAsTest {
 protected:
  void SetUp() override {
    SaveAsTest::SetUp();
    test_support::GiveToOrdinaryUser(QFile::encodeName(temp_.path()).toStdString());
  }
  // Saves over target as an ordinary user: the save is refused with the
  // system's reason and the old file stays byte for byte.
  void ExpectRefused(const QString& target, const QByteArray& old) {
    Form1& f = Start();
    dialog_.Answer(target, 1);
    test_support::RunAsOrdinaryUser([&] {
      f.mnuSaveAs.Trigger();
      ASSERT_EQ(boxes_.Count(), 1);
      EXPECT_EQ(boxes_.Calls()[0].text,
                "Error: Cannot save the item file " + target + "\rPermission denied");
    });
    EXPECT_EQ(FileBytes(target), old);
  }
};

TEST_F(ProtectedSaveTest, FolderThatCannotBeWrittenKeepsTheOldFileWhole) {
  namespace fs = std::filesystem;
  const QString folder = In("locked");
  const fs::path lockedPath = QFile::encodeName(folder).toStdString();
  test_support::RunAsOrdinaryUser([&] {
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile old(folder + "/keep.itm");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(400, 'k'));
    old.close();
    fs::permissions(lockedPath, fs::perms::owner_read | fs::perms::owner_exec);
  });
  ExpectRefused(folder + "/keep.itm", QByteArray(400, 'k'));
  EXPECT_EQ(FilesIn(folder), QStringList{"keep.itm"});
  fs::permissions(lockedPath, fs::perms::owner_all);
}

TEST_F(ProtectedSaveTest, WriteProtectedFileIsNotReplaced) {
  const QString target = In("keep.itm");
  test_support::RunAsOrdinaryUser([&] {
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(400, 'k'));
    old.close();
    ASSERT_TRUE(old.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  });
  ExpectRefused(target, QByteArray(400, 'k'));
  EXPECT_EQ(FilesIn(temp_.path()), QStringList{"keep.itm"});
}

// --- The real dialog, driven as the user would ---

// Runs once the dialog is up, inside its own event loop.
void WhenDialogShows(QFileDialog* dialog, std::function<void(QFileDialog&)> act) {
  QTimer::singleShot(0, dialog, [dialog, act = std::move(act)] {
    if (!dialog->isVisible()) {
      ADD_FAILURE() << "the dialog is not showing";
      return;
    }
    act(*dialog);
    if (dialog->isVisible()) {
      ADD_FAILURE() << "the dialog is still open";
      dialog->reject();
    }
  });
}

// Takes the name the dialog offers, as Enter in its name box does.
void PressEnterWhenShown(QFileDialog* dialog) {
  WhenDialogShows(dialog, [](QFileDialog& d) {
    QTest::keyClick(d.findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
  });
}

// Enter on the suggestion, in the real dialog: nothing is written, only the
// chosen path is looked at.
class HostileNameInDialogTest : public EditorTest,
                                public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileNameInDialogTest, LandsInTheFolderTheDialogShows) {
  const HostileCase& c = GetParam();
  ASSERT_TRUE(QDir::setCurrent(temp_.path()));
  platform::SaveAsDialog box;
  DesignSaveAsBox(box);
  box.SetFileName(SuggestedFileName({kSword, kDisplayNothing, 0, "9", "", c.itemName}));
  PressEnterWhenShown(box.Dialog());
  ASSERT_TRUE(box.Show());
  const QFileInfo chosen(box.FileName());
  EXPECT_EQ(chosen.dir().canonicalPath(), QDir(temp_.path()).canonicalPath());
  // The dialog adds ".itm" to a name without a dot.
  EXPECT_TRUE(chosen.fileName() == c.suggested || chosen.fileName() == c.suggested + ".itm")
      << chosen.fileName().toStdString();
  EXPECT_LE(platform::PathToSystem(chosen.fileName()).size(), 255);
}

INSTANTIATE_TEST_SUITE_P(Names, HostileNameInDialogTest, ::testing::ValuesIn(kHostileNames),
                         [](const auto& info) { return info.param.name; });

// The editor standing in the test's folder, its item named as given.
class RealDialogTest : public EditorTest {
 protected:
  Form1& StartNamed(int identified, const QString& name) {
    EXPECT_TRUE(QDir::setCurrent(temp_.path()));
    Form1& f = Start();
    f.Check_Ident.SetValue(identified);
    (identified != 0 ? f.Text_iName : f.Text_uName).SetText(name);
    return f;
  }
};

// An empty name stays empty, even after a save under another name.
TEST_F(RealDialogTest, EmptyNameOpensTheDialogWithAnEmptyFileName) {
  Form1& f = StartNamed(1, "Blade");
  QFileDialog* dialog = f.Box.Dialog();
  PressEnterWhenShown(dialog);
  f.mnuSaveAs.Trigger();
  ASSERT_EQ(FilesIn(temp_.path()), QStringList{"Blade.itm"});

  f.Text_iName.SetText("");
  QString shown = "(not shown)";
  WhenDialogShows(dialog, [&](QFileDialog& d) {
    shown = d.findChild<QLineEdit*>("fileNameEdit")->text();
    d.reject();
  });
  f.mnuSaveAs.Trigger();
  EXPECT_EQ(shown, "");
}

TEST_F(RealDialogTest, RealDialogStartsInTheCurrentFolderAndKeepsTheChosenType) {
  Form1& f = StartNamed(0, "Rusty");
  QFileDialog* dialog = f.Box.Dialog();

  WhenDialogShows(dialog, [&](QFileDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Save Item As");
    EXPECT_EQ(QDir(d.directory()).canonicalPath(), QDir(temp_.path()).canonicalPath());
    EXPECT_EQ(d.nameFilters(),
              (QStringList{"Item Files (*.itm)", "Zorvanes Item Files (*.zif)"}));
    EXPECT_EQ(d.selectedNameFilter(), "Item Files (*.itm)");
    auto* name = d.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Rusty");
    d.selectNameFilter("Zorvanes Item Files (*.zif)");
    name->setText("sword.itm");
    QTest::keyClick(name, Qt::Key_Return);
  });
  f.mnuSaveAs.Trigger();
  ExpectItemFile(temp_.path() + "/sword.itm", record::ItemFileKind::Zif, f.ItemHex.Text());

  WhenDialogShows(dialog, [](QFileDialog& d) {
    EXPECT_EQ(d.selectedNameFilter(), "Zorvanes Item Files (*.zif)");
    d.reject();
  });
  f.mnuSaveAs.Trigger();
  EXPECT_EQ(FilesIn(temp_.path()), QStringList{"sword.itm"});
  EXPECT_EQ(boxes_.Count(), 0);
}

// The current folder's name is not UTF-8 (as after opening an item from a
// command line in such a folder): the dialog starts there and the item is
// saved there, under the typed name.
TEST_F(EditorTest, SavesIntoTheCurrentFolderWhenItsNameIsNotText) {
  const QByteArray folder = QFile::encodeName(temp_.path()) + "/Items\xe9";
  ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
  ASSERT_TRUE(platform::ChangeFolder(platform::PathFromSystem(folder)));
  Form1& f = Start();
  WhenDialogShows(f.Box.Dialog(), [](QFileDialog& d) {
    auto* name = d.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText("bytes.itm");
    QTest::keyClick(name, Qt::Key_Return);
  });
  f.mnuSaveAs.Trigger();
  EXPECT_EQ(boxes_.Count(), 0);
  record::ItemHex saved;
  EXPECT_EQ(record::LoadItmFile((folder + "/bytes.itm").toStdString(), saved).outcome,
            record::LoadOutcome::Loaded);
  EXPECT_EQ(saved.Text(), f.ItemHex.Text());
}

}  // namespace
}  // namespace editor::testing
