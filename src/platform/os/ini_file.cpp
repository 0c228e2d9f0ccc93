/*
 * Holds an INI file in memory as sections and entries in file order, each list with a hash index
 * by lower-cased name beside it. load() reads the bytes and hands them to parse(), which adds
 * sections and entries through sectionFor() and writeString() exactly as a caller would. text()
 * writes them back in stored order, and save() puts that text on disk through writeFileAtomically.
 * Names differing only in case reach one entry, which keeps the spelling it was first written
 * with.
 */
#include "platform/os/ini_file.h"

#include "platform/os/atomic_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>

namespace qp::os {
namespace {
// Names compare without regard to ASCII case: they are looked up by their lower-case form.
std::string foldedName(const std::string& name)
{
    std::string folded = name;
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folded;
}

std::string trimmed(const std::string& s)
{
    // Only spaces and tabs count as blanks; a string made only of them gives an empty string.
    auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}
}  // namespace

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) {}

bool IniFile::load()
{
    // Cleared first, so a missing or non-regular file, and one that fails to open, leaves no
    // entries from an earlier load.
    parse({});
    std::error_code ec;
    const auto status = std::filesystem::status(path_, ec);
    if (!std::filesystem::exists(status)) return true;
    // A pipe or a device would keep the reader waiting: taken as no file, and not opened.
    if (!std::filesystem::is_regular_file(status)) return true;
    std::ifstream in(path_, std::ios::binary);
    if (!in) return false;
    const std::string content{std::istreambuf_iterator<char>(in), {}};
    // bad() reports a read error partway through; reaching the end sets only eof and fail, which
    // are expected here.
    if (in.bad()) return false;
    parse(content);
    return true;
}

void IniFile::parse(std::string_view content)
{
    sections_.clear();
    sectionIndex_.clear();
    // A UTF-8 byte-order mark may begin the file.
    if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
    std::string current;
    bool inSection = false;
    while (!content.empty()) {
        const auto end = content.find('\n');
        std::string line(content.substr(0, end));
        // With no '\n' left the rest of the content is taken as the last line and consumed whole,
        // which ends the loop.
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        // CRLF files lose the '\r' here, so neither keys nor values carry it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string t = trimmed(line);
        // A comment is a ';' after leading blanks; blank lines are skipped too.
        if (t.empty() || t[0] == ';') continue;
        // A line that begins with '[' is a section head; one without its ']' is skipped, as
        // taking it for a key would write it back as a head.
        if (t.front() == '[') {
            if (t.back() != ']') continue;
            // The inner text is not trimmed: "[ Main ]" names the section " Main ". A repeated
            // head, even in another case, reopens the first section, and current takes that
            // section's stored name.
            current = sectionFor(t.substr(1, t.size() - 2)).name;
            inSection = true;
            continue;
        }
        // The '=' is found in the untrimmed line and only the key is trimmed; the value is
        // everything after the first '=', so "a = b=c" gives key "a" and value " b=c".
        auto eq = line.find('=');
        // Key lines before the first section head are dropped.
        if (eq == std::string::npos || !inSection) continue;
        writeString(current, trimmed(line.substr(0, eq)), line.substr(eq + 1));
    }
}

std::string IniFile::text() const
{
    std::string out;
    for (const auto& s : sections_) {
        // Each section ends with a blank line, which parse() skips, so the text reads back to the
        // same sections and entries.
        out += '[' + s.name + "]\n";
        for (const auto& e : s.entries) out += e.key + '=' + e.value + '\n';
        out += '\n';
    }
    return out;
}

bool IniFile::save() const
{
    std::error_code ec;
    // Errors here are ignored; when the folder is still missing the write itself fails and save()
    // returns false.
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    const std::string content = text();
    return writeFileAtomically(path_, std::as_bytes(std::span(content.data(), content.size())));
}

const IniFile::Entry* IniFile::find(const std::string& section, const std::string& key) const
{
    // Both names are folded before lookup; a missing section or key gives nullptr.
    const auto s = sectionIndex_.find(foldedName(section));
    if (s == sectionIndex_.end()) return nullptr;
    const Section& sec = sections_[s->second];
    const auto e = sec.entryIndex.find(foldedName(key));
    return e == sec.entryIndex.end() ? nullptr : &sec.entries[e->second];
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
    // from_chars takes no leading '+', so one is stepped over: "+12" reads 12, while "", "+",
    // "12x" and a number beyond int's range read as fallback.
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
    // try_emplace leaves an existing index alone, so a repeated key replaces the value in place
    // and keeps its first spelling and position; a new key is indexed at the end of entries.
    const auto [at, added] = sec.entryIndex.try_emplace(foldedName(key), sec.entries.size());
    if (added)
        sec.entries.push_back({key, std::move(oneLine)});
    else
        sec.entries[at->second].value = std::move(oneLine);
}

IniFile::Section& IniFile::sectionFor(const std::string& name)
{
    const auto [at, added] = sectionIndex_.try_emplace(foldedName(name), sections_.size());
    // A new section keeps the name as given, and later lookups in any case find it.
    if (added) sections_.push_back({name, {}, {}});
    return sections_[at->second];
}

void IniFile::writeInteger(const std::string& section, const std::string& key, int value)
{
    writeString(section, key, std::to_string(value));
}

}  // namespace qp::os
