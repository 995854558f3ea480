#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dialog_folder.h"
#include "platform/services.h"
#include "platform/system_path.h"
#include "platform/testing/service_recorders.h"
#include "qt_printers.h"

namespace platform::testing {
namespace {

const QString kItemFilter = "Item Files (*.itm)|*.itm|Zorvanes Item Files (*.zif)|*.zif";

TEST(FileFilter, SplitsIntoDescriptionsAndPatterns) {
  const std::vector<FileFilter> entries = ParseFileFilter(kItemFilter + "|Dangling");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].description, "Zorvanes Item Files (*.zif)");
  EXPECT_EQ(entries[1].patterns, "*.zif");
  EXPECT_TRUE(ParseFileFilter("").empty());
}

TEST(FileFilter, QtNameFilterShowsThePatternsOnce) {
  EXPECT_EQ(QtNameFilter({"Item Files (*.itm)", "*.itm"}), "Item Files (*.itm)");
  EXPECT_EQ(QtNameFilter({"Items", "*.itm;*.zif"}), "Items (*.itm *.zif)");
  EXPECT_EQ(QtNameFilter({"", "*.itm"}), "*.itm");
}

// The dialog is shown a folder whose name is not text through the
// system's link to the current folder; what it chooses under the link comes
// back on the folder's own bytes, and nothing else changes.
TEST(DialogFolder, MapsWhatTheDialogChoseBackOntoTheFolder) {
  const QString bytes = PathFromSystem("/items/bad\xff");
  const QString text = QString::fromUtf8("/items/\xc3\xa9p\xc3\xa9\x65");
  const struct {
    QString folder, forDialog, chosen, path;
  } cases[] = {
      {text, text, text + "/a.itm", text + "/a.itm"},
      {bytes, "/proc/self/cwd", "/proc/self/cwd/a.itm", bytes + "/a.itm"},
      {bytes, "/proc/self/cwd", "/proc/self/cwd/sub/a.itm", bytes + "/sub/a.itm"},
      {bytes, "/proc/self/cwd", "/proc/self/cwdx/a.itm", "/proc/self/cwdx/a.itm"},
      {bytes, "/proc/self/cwd", "/home/a.itm", "/home/a.itm"},
  };
  for (const auto& c : cases) {
    const DialogFolder folder(c.folder);
    EXPECT_EQ(folder.ForDialog(), c.forDialog);
    EXPECT_EQ(folder.FromDialog(c.chosen), c.path);
  }
}

class SaveAsDialogTest : public ::testing::Test {
 protected:
  SaveAsDialogTest() {
    dialog.SetTitle("Save Item As");
    dialog.SetFilter(kItemFilter);
    dialog.SetDefaultExt("itm");
  }
  SaveAsDialog dialog;
};

TEST_F(SaveAsDialogTest, ResponderAnswersAndSeesTheSettings) {
  SaveAsScript script;
  script.Answer("/tmp/Gold 5000.zif", 2);
  dialog.SetFileName("Gold 5000");
  ASSERT_TRUE(dialog.Show());
  EXPECT_EQ(dialog.FileName(), "/tmp/Gold 5000.zif");
  EXPECT_EQ(dialog.FilterIndex(), 2);
  ASSERT_EQ(script.Calls().size(), 1u);
  EXPECT_EQ(script.Calls()[0].title, "Save Item As");
  EXPECT_EQ(script.Calls()[0].defaultExt, "itm");
  EXPECT_EQ(script.Calls()[0].fileName, "Gold 5000");
  EXPECT_EQ(script.Calls()[0].filterIndex, 1) << "the first filter until one is chosen";
}

TEST_F(SaveAsDialogTest, CancelKeepsTheFileNameAndFilter) {
  SaveAsScript script;
  script.Cancel();
  dialog.SetFileName("Sword");
  EXPECT_FALSE(dialog.Show());
  EXPECT_EQ(dialog.FileName(), "Sword");
  EXPECT_EQ(dialog.FilterIndex(), 1);
}

TEST_F(SaveAsDialogTest, QtDialogIsOwnWidgetsAsksBeforeReplacingAndSaves) {
  QFileDialog* d = dialog.Dialog();
  EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_FALSE(d->testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(d->nameFilters(), (QStringList{"Item Files (*.itm)", "Zorvanes Item Files (*.zif)"}));
  EXPECT_EQ(d->defaultSuffix(), "itm");
}

// Drives the real dialog: it starts in the current folder, takes the typed
// name, and the chosen filter is kept for the next showing.
TEST_F(SaveAsDialogTest, RealDialogStartsInTheCurrentFolderAndKeepsTheFilter) {
  QTemporaryDir dir;
  const QString start = QDir::currentPath();
  ASSERT_TRUE(ChangeFolder(dir.path()));
  QString shownFolder, shownName;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    shownFolder = d->directory().absolutePath();
    shownName = d->findChild<QLineEdit*>("fileNameEdit")->text();
    d->selectNameFilter("Zorvanes Item Files (*.zif)");
    d->selectFile("sword.itm");
    QTest::keyClick(d->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
  });
  dialog.SetFileName("Sword");
  const bool saved = dialog.Show();
  EXPECT_TRUE(saved);
  EXPECT_EQ(QDir(shownFolder).canonicalPath(), QDir(dir.path()).canonicalPath());
  EXPECT_EQ(shownName, "Sword");
  EXPECT_EQ(QFileInfo(dialog.FileName()).fileName(), "sword.itm");
  EXPECT_EQ(dialog.FilterIndex(), 2);

  QString shownFilter;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    shownFilter = d->selectedNameFilter();
    d->reject();
  });
  EXPECT_FALSE(dialog.Show());
  EXPECT_EQ(shownFilter, "Zorvanes Item Files (*.zif)");
  ChangeFolder(start);
}

TEST_F(SaveAsDialogTest, RealDialogAsksBeforeReplacingAFile) {
  QTemporaryDir dir;
  QFile existing(dir.filePath("old.itm"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  const QString start = QDir::currentPath();
  ASSERT_TRUE(ChangeFolder(dir.path()));
  bool asked = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    QTimer::singleShot(0, [&, d] {
      auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      asked = question != nullptr;
      if (question) question->button(QMessageBox::No)->click();
      QTimer::singleShot(0, d, [d] { d->reject(); });  // declining left it open
    });
    d->selectFile("old.itm");
    QTest::keyClick(d->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
  });
  EXPECT_FALSE(dialog.Show());
  EXPECT_TRUE(asked);
  ChangeFolder(start);
}

// Qt's dialog holds paths as text. Started in a folder whose name is not
// UTF-8, it still stands in that very folder: it sees the files there,
// asks before replacing one, and the path it gives back is the folder's own.
TEST_F(SaveAsDialogTest, RealDialogInAFolderNamedByBytesThatAreNotTextSavesThere) {
  QTemporaryDir dir;
  const QByteArray folder = QFile::encodeName(dir.path()) + "/bad\xff\xfe";
  ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
  ASSERT_EQ(::close(::open((folder + "/old.itm").constData(), O_CREAT | O_WRONLY, 0600)), 0);
  const QString start = CurrentFolder();
  ASSERT_TRUE(ChangeFolder(PathFromSystem(folder)));

  const struct {
    const char* typed;
    bool asks;
  } cases[] = {{"new.itm", false}, {"old.itm", true}};
  bool seesTheOldFile = false, asked = false;
  for (const auto& c : cases) {
    seesTheOldFile = asked = false;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      seesTheOldFile = QFileInfo(d->directory().filePath("old.itm")).isFile();
      QTimer::singleShot(0, [&] {
        auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        asked = question != nullptr;
        if (question) question->button(QMessageBox::Yes)->click();
      });
      auto* name = d->findChild<QLineEdit*>("fileNameEdit");
      name->setText(c.typed);
      QTest::keyClick(name, Qt::Key_Return);
    });
    ASSERT_TRUE(dialog.Show()) << c.typed;
    QCoreApplication::processEvents();  // the answering timer, when nothing asked
    EXPECT_TRUE(seesTheOldFile) << c.typed;
    EXPECT_EQ(asked, c.asks) << c.typed;
    EXPECT_EQ(PathToSystem(dialog.FileName()), folder + "/" + c.typed);
  }
  ChangeFolder(start);
}

// The detail view, once the folder is listed: every column shows its texts
// whole and lies inside the view. In the program's small font and in Qt's
// default one.
class SaveAsDialogColumnsTest : public SaveAsDialogTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    font = QApplication::font();
    if (GetParam() > 0) {
      QFont small(QStringLiteral("Liberation Sans"));
      small.setPixelSize(GetParam());
      QApplication::setFont(small);
    }
  }
  void TearDown() override { QApplication::setFont(font); }
  QFont font;
};

TEST_P(SaveAsDialogColumnsTest, RealDialogOpensWithItsColumnsWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("A folder"));
  QFile item(dir.filePath("axe.itm"));
  ASSERT_TRUE(item.open(QIODevice::WriteOnly));
  item.write(QByteArray(400, '\0'));
  item.close();
  const QString start = QDir::currentPath();
  ASSERT_TRUE(ChangeFolder(dir.path()));
  QStringList cut;
  bool listed = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    auto* tree = d->findChild<QTreeView*>("treeView");
    ASSERT_NE(tree, nullptr);
    listed = QTest::qWaitFor([&] { return tree->model()->rowCount(tree->rootIndex()) == 2; });
    QApplication::processEvents();
    const QHeaderView* header = tree->header();
    for (int column = 0; column < header->count(); ++column) {
      if (header->isSectionHidden(column)) continue;
      // The tree view's own measure, public through its base.
      const QAbstractItemView* view = tree;
      const int needed = std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column));
      const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
      if (header->sectionSize(column) < needed || right > tree->viewport()->width()) {
        cut << QStringLiteral("%1: %2 of %3 px, ends at %4 of %5")
                   .arg(tree->model()->headerData(column, Qt::Horizontal).toString())
                   .arg(header->sectionSize(column))
                   .arg(needed)
                   .arg(right)
                   .arg(tree->viewport()->width());
      }
    }
    d->reject();
  });
  EXPECT_FALSE(dialog.Show());
  EXPECT_TRUE(listed);
  EXPECT_EQ(cut, QStringList{});
  ChangeFolder(start);
}

INSTANTIATE_TEST_SUITE_P(, SaveAsDialogColumnsTest, ::testing::Values(0, 10),
                         [](const auto& info) {
                           return info.param == 0 ? std::string("DefaultFont")
                                                  : "Font" + std::to_string(info.param) + "px";
                         });

}  // namespace
}  // namespace platform::testing
