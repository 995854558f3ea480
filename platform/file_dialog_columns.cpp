#include "platform/file_dialog_columns.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QMimeDatabase>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

namespace platform::detail {
namespace {

enum Column { kName, kSize, kType, kDate };

// The texts a column shows, formatted as the file system model formats
// them, at their widest.
QStringList SizeTexts() {
  const QLocale locale = QLocale::system();
  QStringList texts;
  for (qint64 size = 1023; size < (qint64(1) << 50); size = size * 1024 + 1023) {
    texts << locale.formattedDataSize(size);
  }
  return texts;
}

QStringList TypeTexts() {
  const QMimeDatabase types;
  return {QFileSystemModel::tr("Folder"),
          types.mimeTypeForName(QStringLiteral("application/octet-stream")).comment(),
          types.mimeTypeForFile(QStringLiteral("item.itm"), QMimeDatabase::MatchExtension).comment(),
          types.mimeTypeForFile(QStringLiteral("item.zif"), QMimeDatabase::MatchExtension).comment()};
}

QStringList DateTexts() {
  const QLocale locale = QLocale::system();
  QStringList texts;
  for (int month = 1; month <= 12; ++month) {
    texts << locale.toString(QDateTime(QDate(2000, month, 28), QTime(23, 59, 59)),
                             QLocale::ShortFormat);
  }
  return texts;
}

int TextWidth(const QTreeView& tree, const QStringList& texts) {
  const QFontMetrics metrics(tree.font());
  int widest = 0;
  for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
  // The item delegate's margin on either side of the text, and a pixel for
  // the text's layout rounding up.
  const int margin = tree.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tree) + 1;
  return widest + 2 * margin + 1;
}

int Needed(const QTreeView& tree, int column) {
  const QAbstractItemView& view = tree;  // its measure is public there
  return std::max(view.sizeHintForColumn(column), tree.header()->sectionSizeHint(column));
}

void WidenToContents(QTreeView& tree) {
  QHeaderView* header = tree.header();
  for (int column : {kSize, kType, kDate}) {
    const int needed = Needed(tree, column);
    if (header->sectionSize(column) < needed) header->resizeSection(column, needed);
  }
}

}  // namespace

void FitDetailColumns(QFileDialog& dialog) {
  auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  auto* model = dialog.findChild<QFileSystemModel*>();
  if (!tree || !model || tree->header()->count() <= kDate) return;
  QHeaderView* header = tree->header();
  const std::pair<Column, QStringList> columns[] = {
      {kSize, SizeTexts()}, {kType, TypeTexts()}, {kDate, DateTexts()}};
  int total = header->sectionSize(kName);
  for (const auto& [column, texts] : columns) {
    const int width = std::max(header->sectionSizeHint(column), TextWidth(*tree, texts));
    header->resizeSection(column, width);
    total += width;
  }
  const int scrollBar = tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree);
  tree->setMinimumWidth(total + 2 * tree->frameWidth() + scrollBar);
  QObject::connect(model, &QFileSystemModel::directoryLoaded, tree,
                   [tree] { WidenToContents(*tree); });
}

}  // namespace platform::detail
