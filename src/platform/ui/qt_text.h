#pragma once
// Conversions between the editor's UTF-8 std::string and Qt's strings; window layer only.
#include <QString>
#include <string>

namespace qp::ui {
inline QString toQt(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string fromQt(const QString& s) { return s.toStdString(); }
}  // namespace qp::ui
