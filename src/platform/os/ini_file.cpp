#include "platform/os/ini_file.h"

#include "platform/os/atomic_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

namespace qp::os {
namespace {
bool sameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

std::string trimmed(const std::string& s)
{
    auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}
}  // namespace

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) {}

bool IniFile::load()
{
    sections_.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return true;
    std::ifstream in(path_, std::ios::binary);
    if (!in) return false;
    std::string line;
    std::string current;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string t = trimmed(line);
        if (t.empty() || t[0] == ';') continue;
        if (t.front() == '[' && t.back() == ']') {
            current = sectionFor(t.substr(1, t.size() - 2)).name;
            inSection = true;
            continue;
        }
        auto eq = line.find('=');
        if (eq == std::string::npos || !inSection) continue;
        writeString(current, trimmed(line.substr(0, eq)), line.substr(eq + 1));
    }
    return !in.bad();
}

bool IniFile::save() const
{
    std::ostringstream out;
    for (const auto& s : sections_) {
        out << '[' << s.name << "]\n";
        for (const auto& e : s.entries) out << e.key << '=' << e.value << '\n';
        out << '\n';
    }
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    const std::string text = out.str();
    return writeFileAtomically(path_, std::as_bytes(std::span(text.data(), text.size())));
}

const IniFile::Entry* IniFile::find(const std::string& section, const std::string& key) const
{
    for (const auto& s : sections_) {
        if (!sameName(s.name, section)) continue;
        for (const auto& e : s.entries)
            if (sameName(e.key, key)) return &e;
    }
    return nullptr;
}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& fallback) const
{
    const Entry* e = find(section, key);
    return e ? e->value : fallback;
}

int IniFile::readInteger(const std::string& section, const std::string& key, int fallback) const
{
    const Entry* e = find(section, key);
    if (!e) return fallback;
    std::string t = trimmed(e->value);
    int v = 0;
    const char* first = t.data();
    const char* last = t.data() + t.size();
    if (first != last && *first == '+') ++first;
    auto [p, err] = std::from_chars(first, last, v);
    if (err != std::errc() || p != last || first == last) return fallback;
    return v;
}

void IniFile::writeString(const std::string& section, const std::string& key,
                          const std::string& value)
{
    // A line break in a value would start new lines in the file.
    std::string oneLine = value;
    std::replace_if(oneLine.begin(), oneLine.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    Section& sec = sectionFor(section);
    auto eit = std::find_if(sec.entries.begin(), sec.entries.end(),
                            [&](const Entry& e) { return sameName(e.key, key); });
    if (eit == sec.entries.end())
        sec.entries.push_back({key, std::move(oneLine)});
    else
        eit->value = std::move(oneLine);
}

IniFile::Section& IniFile::sectionFor(const std::string& name)
{
    auto it = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return sameName(s.name, name); });
    if (it != sections_.end()) return *it;
    sections_.push_back({name, {}});
    return sections_.back();
}

void IniFile::writeInteger(const std::string& section, const std::string& key, int value)
{
    writeString(section, key, std::to_string(value));
}

}  // namespace qp::os
