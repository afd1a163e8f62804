#include "field_reader.h"

namespace spherion {

namespace {

constexpr int kEnd = std::char_traits<char>::eof();

// No number needs more characters than this; a longer field is kept short for the report
// and marked so that it can never read as a number.
constexpr std::size_t kFieldTextLimit = 64;

bool isBlank(int c)
{
  return c == ' ' || c == '\t';
}

} // namespace

FieldReader::FieldReader(std::istream& in) : buf_(in.rdbuf())
{
  // Editors on Windows like to start a UTF-8 file with a byte-order mark.
  if (buf_ && peek() == 0xEF) {
    take();
    if (peek() == 0xBB) {
      take();
      if (peek() == 0xBF)
        take();
    }
  }
}

int FieldReader::peek()
{
  if (!buf_)
    return kEnd;
  const int c = buf_->sgetc();
  return c == kEnd ? kEnd : static_cast<unsigned char>(c);
}

int FieldReader::take()
{
  if (!buf_)
    return kEnd;
  const int c = buf_->sbumpc();
  return c == kEnd ? kEnd : static_cast<unsigned char>(c);
}

void FieldReader::skipLineEnd(int c)
{
  // "\r\n", "\n" and a lone "\r" each end one line.
  if (c == '\r' && peek() == '\n')
    take();
  ++line_;
  fieldInLine_ = 0;
}

bool FieldReader::skipBlankLines()
{
  for (;;) {
    const int c = peek();
    if (c == kEnd)
      return false;
    if (isBlank(c)) {
      take();
    } else if (atLineEnd(c)) {
      skipLineEnd(take());
    } else {
      return true;
    }
  }
}

bool FieldReader::atEnd()
{
  return !midLine_ && !skipBlankLines();
}

bool FieldReader::next(std::string& text)
{
  text.clear();
  if (atEnd())
    return false;

  last_ = FieldPosition{line_, ++fieldInLine_};
  midLine_ = false;
  bool overlong = false;
  for (;;) {
    const int c = take();
    if (c == kEnd)
      break;
    if (c == ',') {
      midLine_ = true;
      break;
    }
    if (atLineEnd(c)) {
      skipLineEnd(c);
      break;
    }
    if (text.size() < kFieldTextLimit)
      text.push_back(static_cast<char>(c));
    else
      overlong = true;
  }
  if (overlong)
    text += "...";
  return true;
}

} // namespace spherion
