#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace veltrano {

// Writes indented JSON as it goes, for outputs of many thousands of values
// where building a document first would cost more than the astronomy.
// Numbers are written in their shortest exact form; a value that is not
// finite is written as null.
class JsonWriter {
public:
    void BeginObject();
    void BeginOneLineObject();  // everything inside on one line, for long lists of small records
    void EndObject();
    void BeginArray();
    void EndArray();
    JsonWriter& Key(std::string_view key);  // ASCII key of the next value
    void String(std::string_view utf8);
    void String(const char* utf8) { String(std::string_view(utf8)); }
    void String(const std::string& utf8) { String(std::string_view(utf8)); }
    void String(const QString& text);
    void Number(double value);
    void Integer(long long value);
    void Bool(bool value);
    void Null();

    // The document, ending with a line break once the outermost value is closed.
    const std::string& Text() const { return out_; }
    // What was written since the last call, for printing as it goes.
    std::string Take();

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);
    void NewLine();

    std::string out_;
    int depth_ = 0;
    bool first_ = true;      // no value yet in the innermost open object or array
    bool afterKey_ = false;  // the next value follows its key on the same line
    int oneLineFrom_ = 0;    // the depth from which values share a line; 0: none
};

}  // namespace veltrano
