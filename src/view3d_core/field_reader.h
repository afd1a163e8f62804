#pragma once

#include <istream>
#include <string>

namespace spherion {

// Where a field stands in the text, both counted from 1.
struct FieldPosition {
  int line = 0;
  int field = 0;
};

// Takes the fields of a comma-separated text one after another; commas and line ends
// both end a field, so only the order of the fields matters. Lines holding nothing but
// blanks carry no fields. Reads only as far as it is asked to.
class FieldReader {
public:
  explicit FieldReader(std::istream& in);

  // The next field's text, blanks around it kept (the number reading allows them), or
  // false at the end of the input. An empty field between two separators is a field.
  bool next(std::string& text);
  // Whether no field is left (blank lines ahead are passed over).
  bool atEnd();
  // Position of the field that next() returned last.
  FieldPosition position() const { return last_; }

private:
  int peek();
  int take();
  bool atLineEnd(int c) const { return c == '\n' || c == '\r'; }
  void skipLineEnd(int c);
  bool skipBlankLines();

  std::streambuf* buf_;
  int line_ = 1;
  int fieldInLine_ = 0;  // fields already returned from the current line
  bool midLine_ = false; // the previous field ended at a comma: another one follows
  FieldPosition last_;
};

} // namespace spherion
