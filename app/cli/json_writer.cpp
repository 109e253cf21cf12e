/*
 * Appends JSON text to one string while tracking only the nesting depth and a few flags, with no
 * stack of open brackets. Every value and key passes through BeforeValue, which puts the comma and
 * line break before it. The caller must therefore match each Begin with its End and give each
 * member of an object a key.
 */
#include "app/cli/json_writer.h"

#include <charconv>
#include <cmath>

namespace veltrano {

// Depth and flags are untouched, so writing continues where it stopped.
std::string JsonWriter::Take()
{
    std::string text;
    text.swap(out_);
    return text;
}

void JsonWriter::NewLine()
{
    // For a one-line object opened at depth 2, oneLineFrom_ is 3: its members at depth 3 get a
    // space, and its closing bracket, back at depth 2, gets nothing.
    if (oneLineFrom_ > 0 && depth_ >= oneLineFrom_ - 1) {
        if (depth_ >= oneLineFrom_) out_ += ' ';
        return;
    }
    out_ += '\n';
    out_.append(static_cast<std::size_t>(4 * depth_), ' ');
}

void JsonWriter::BeforeValue()
{
    // The key already wrote the comma and the line break for its value.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (depth_ > 0) {
        if (!first_) out_ += ',';
        NewLine();
    }
    first_ = false;
}

void JsonWriter::Open(char bracket)
{
    BeforeValue();
    out_ += bracket;
    ++depth_;
    first_ = true;
}

void JsonWriter::Close(char bracket)
{
    --depth_;
    // An empty container closes at once, as {} or []. The break is decided before oneLineFrom_ is
    // cleared, or the bracket would drop to a new line.
    if (!first_) NewLine();
    if (depth_ < oneLineFrom_) oneLineFrom_ = 0;
    out_ += bracket;
    first_ = false;
    if (depth_ == 0) out_ += '\n';
}

void JsonWriter::BeginObject() { Open('{'); }

void JsonWriter::BeginOneLineObject()
{
    Open('{');
    // Only the outermost one-line object sets the depth.
    if (oneLineFrom_ == 0) oneLineFrom_ = depth_;
}
void JsonWriter::EndObject() { Close('}'); }
void JsonWriter::BeginArray() { Open('['); }
void JsonWriter::EndArray() { Close(']'); }

JsonWriter& JsonWriter::Key(std::string_view key)
{
    BeforeValue();
    out_ += '"';
    out_ += key;
    out_ += "\": ";
    afterKey_ = true;
    return *this;
}

void JsonWriter::String(std::string_view utf8)
{
    BeforeValue();
    out_ += '"';
    std::size_t plain = 0;  // start of the run of characters that need no escape
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // Bytes from 0x80 up pass unchanged, which keeps UTF-8 sequences whole.
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out_.append(utf8, plain, i - plain);
        plain = i + 1;
        switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default: {
            static constexpr char Hex[] = "0123456789abcdef";
            out_ += "\\u00";
            out_ += Hex[c >> 4];
            out_ += Hex[c & 0xF];
        }
        }
    }
    out_.append(utf8, plain, std::string_view::npos);
    out_ += '"';
}

void JsonWriter::String(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    String(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

void JsonWriter::Number(double value)
{
    if (!std::isfinite(value)) {
        // Null calls BeforeValue itself, so this must come before the call below.
        Null();
        return;
    }
    BeforeValue();
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
}

void JsonWriter::Integer(long long value)
{
    BeforeValue();
    out_ += std::to_string(value);
}

void JsonWriter::Bool(bool value)
{
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::Null()
{
    BeforeValue();
    out_ += "null";
}

}  // namespace veltrano
