#include "platform/volume_labels.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

std::function<VolumeLabels()>& VolumeLabelSource() {
  static std::function<VolumeLabels()> source;
  return source;
}

// udev writes a label's unsafe characters as "\xHH".
QString DecodeHexEscapes(const QString& text) {
  QByteArray bytes = text.toUtf8(), out;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\\' && i + 3 < bytes.size() && bytes[i + 1] == 'x') {
      bool ok = false;
      const int value = bytes.mid(i + 2, 2).toInt(&ok, 16);
      if (ok) {
        out += static_cast<char>(value);
        i += 3;
        continue;
      }
    }
    out += bytes[i];
  }
  return QString::fromUtf8(out);
}

}  // namespace

VolumeLabels ReadVolumeLabels() {
  if (VolumeLabelSource()) return VolumeLabelSource()();
  VolumeLabels labels;
  const QDir folder(QStringLiteral("/dev/disk/by-label"));
  for (const QFileInfo& link : folder.entryInfoList(QDir::System | QDir::Files)) {
    const QString device = link.canonicalFilePath();
    if (!device.isEmpty()) labels[device] = DecodeHexEscapes(link.fileName());
  }
  return labels;
}

void SetVolumeLabelSource(std::function<VolumeLabels()> source) {
  VolumeLabelSource() = std::move(source);
}

QString LabelOf(const QString& source, const VolumeLabels& labels) {
  if (!source.startsWith(u'/')) return {};
  const QString device = QFileInfo(source).canonicalFilePath();
  auto it = labels.find(device.isEmpty() ? source : device);
  if (it == labels.end()) it = labels.find(source);
  return it == labels.end() ? QString() : it->second;
}

}  // namespace platform
