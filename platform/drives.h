#pragma once
// The drive list in its Linux form: one entry per mounted volume a user
// browses, with its label in brackets where it has one.

#include <QString>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/volume_labels.h"

namespace platform {

// A volume the user may browse: its mount point and, where it has one, its
// label. Text() is the drive list's entry, "/media/usb [Stick]";
// ListedText() is the entry as a listing shows it, with the label
// upper-cased and the mount point in its own case, since a folder's name
// on Linux is one letter case only: "/media/usb [STICK]".
struct Drive {
  QString root;
  QString label;
  QString Text() const;
  QString ListedText() const;
};

// The browsable volumes of a mountinfo table, root first and then in the
// order of the table, with their labels.
std::vector<Drive> ParseDrives(std::string_view mountInfo, const VolumeLabels& labels);
// The same from the machine's table and labels (or those tests put there).
std::vector<Drive> Drives();

// The drive whose entry text (or listed text) is the text: an exact match
// first, else one with letter case and surrounding blanks ignored.
std::optional<Drive> FindDrive(const std::vector<Drive>& drives, const QString& text);

}  // namespace platform
