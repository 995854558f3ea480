#pragma once
// The labels of the volumes, from the links in /dev/disk/by-label.

#include <QString>
#include <functional>
#include <map>

namespace platform {

// Volume labels by the real path of their device.
using VolumeLabels = std::map<QString, QString>;

// The system's labels; tests replace them with their own. An empty function
// restores the system's.
VolumeLabels ReadVolumeLabels();
void SetVolumeLabelSource(std::function<VolumeLabels()> source);

// The label of the volume a mount's source names: found by the device's
// real path, else by the source as written. None for a source that is not a
// device path (a network share, a pseudo file system).
QString LabelOf(const QString& source, const VolumeLabels& labels);

}  // namespace platform
