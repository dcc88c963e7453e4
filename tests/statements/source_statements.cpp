/*
 * Turns C++ source text into tokens and picks out the string literals that read as SQL statements,
 * each with its file, line and a flag for text that is assembled from parts rather than complete.
 * ReadFiles loads the sources, and the Scanner constructor tokenizes them, folds macros into
 * literals and gathers the names that are joined to other text. Scanner::Statements then walks the
 * prepared tokens without changing them. The order matters, because macros and joined names must
 * be known for all files before the first statement is judged. The same tokenizer also serves a
 * search for the classes that descend from TForm.
 */
#include "statements/source_statements.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <initializer_list>
#include <set>

namespace korva::test {

namespace {

// Literals hold their decoded value without quotes, so a literal ")" has the same text as a
// bracket; compare the kind too, as Is does. The offset counts bytes from the start of the file.
struct Token {
  enum Kind { Literal, Word, Punct } kind;
  std::string text;  // a literal's value, a word, or one punctuation character
  size_t offset;
};

// The body is kept as tokens with inner macros unexpanded; Scanner::Expanded resolves them at each
// use.
struct Define {
  std::string name;
  bool function = false;
  std::vector<std::string> params;
  std::vector<Token> body;
};

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The value of an ordinary literal whose opening quote is at `at`; `at` ends after the closing one.
std::string OrdinaryLiteral(const std::string& source, size_t& at) {
  // The caller guarantees that source[at] is the quote. An unclosed literal runs to the end of the
  // text and leaves `at` at size() + 1, which still ends the caller's `i < n` loop.
  std::string value;
  size_t i = at + 1;
  while (i < source.size() && source[i] != '"') {
    // A backslash that is the very last character has nothing to escape and is kept as it is.
    if (source[i] != '\\' || i + 1 >= source.size()) {
      value += source[i++];
      continue;
    }
    const char escaped = source[i + 1];
    i += 2;
    switch (escaped) {
      case 'n': value += '\n'; break;
      case 't': value += '\t'; break;
      case 'r': value += '\r'; break;
      case '\n': break;  // a line continued
      case 'x': {
        // Hex digits are taken for as long as they last, as the language does: \x41 followed by a
        // blank gives 'A'.
        size_t end = i;
        while (end < source.size() && std::isxdigit(static_cast<unsigned char>(source[end]))) ++end;
        value += static_cast<char>(std::stoi(source.substr(i, end - i), nullptr, 16));
        i = end;
        break;
      }
      default:
        // `i` is already past the first octal digit, so the number starts at i - 1 and stops
        // before i + 2, three digits at most: \101 gives 65, 'A'.
        if (escaped >= '0' && escaped <= '7') {
          size_t end = i - 1;
          while (end < source.size() && end < i + 2 && source[end] >= '0' && source[end] <= '7') ++end;
          value += static_cast<char>(std::stoi(source.substr(i - 1, end - (i - 1)), nullptr, 8));
          i = end;
        } else {
          value += escaped;  // \" \\ \' \?
        }
    }
  }
  at = i + 1;
  return value;
}

// Tokens and ReadDefine call each other. The recursion ends after one level, because ReadDefine
// passes no list of defines.
std::vector<Token> Tokens(const std::string& source, std::vector<Define>* defines, size_t base);
void ReadDefine(const std::string& line, size_t offset, std::vector<Define>& defines);

// The tokens of C++ text; comments dropped. Preprocessor lines are left out of the tokens, and
// their #define lines handed to `defines` when given.
std::vector<Token> Tokens(const std::string& source, std::vector<Define>* defines, size_t base) {
  // `base` is added to every offset, so a macro body cut out of a file still carries positions in
  // that file.
  std::vector<Token> tokens;
  size_t i = 0;
  const size_t n = source.size();
  // Stays true through blanks and comments, so an indented # still opens a directive, while a #
  // after other code on the line becomes punctuation.
  bool lineStart = true;
  while (i < n) {
    const char c = source[i];
    if (c == '\n') {
      lineStart = true;
      ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (source.compare(i, 2, "//") == 0) {
      const size_t end = source.find('\n', i);
      // Stops on the newline, not after it, so that the next round sets lineStart again.
      i = end == std::string::npos ? n : end;
      continue;
    }
    if (source.compare(i, 2, "/*") == 0) {
      const size_t end = source.find("*/", i + 2);
      i = end == std::string::npos ? n : end + 2;
      continue;
    }
    if (c == '#' && lineStart) {
      size_t end = i;  // to the end of the line, with its continuations
      for (;;) {
        end = source.find('\n', end);
        // A newline right after a backslash continues the directive, so the search goes on behind
        // it.
        if (end == std::string::npos || end == 0 || source[end - 1] != '\\') break;
        ++end;
      }
      if (end == std::string::npos) end = n;
      if (defines) ReadDefine(source.substr(i, end - i), base + i, *defines);
      i = end;
      continue;
    }
    lineStart = false;
    if (IsWordChar(c)) {
      // Without the digit separator rule, the quote in 1'000 would open a character literal and
      // swallow the code up to the next quote.
      size_t end = i;
      // A number keeps its digit separators (1'000); a word may prefix a literal (u8"…", R"(…)").
      const bool number = std::isdigit(static_cast<unsigned char>(c));
      while (end < n && (IsWordChar(source[end]) || (number && (source[end] == '\'' || source[end] == '.')))) ++end;
      const std::string word = source.substr(i, end - i);
      // A prefix must touch the quote. Any other word there, such as a macro name, becomes a word
      // token and the literal follows as its own token.
      const bool prefix = !number && end < n && source[end] == '"';
      if (prefix && (word == "R" || word == "u8R" || word == "LR")) {
        // Raw text is taken without decoding escapes. For R"sql(SELECT 1)sql" the three characters
        // between quote and bracket give the delimiter )sql", and the value is SELECT 1.
        const size_t open = source.find('(', end);
        const std::string delimiter = ")" + source.substr(end + 1, open - end - 1) + "\"";
        const size_t close = source.find(delimiter, open);
        tokens.push_back({Token::Literal, source.substr(open + 1, close - open - 1), base + i});
        i = close + delimiter.size();
      } else if (prefix && (word == "u8" || word == "u" || word == "U" || word == "L")) {
        // The token is placed at its prefix, while OrdinaryLiteral has to start at the quote.
        const size_t start = i;
        i = end;
        tokens.push_back({Token::Literal, OrdinaryLiteral(source, i), base + start});
      } else {
        tokens.push_back({Token::Word, word, base + i});
        i = end;
      }
    } else if (c == '"') {
      const size_t start = i;
      tokens.push_back({Token::Literal, OrdinaryLiteral(source, i), base + start});
    } else if (c == '\'') {
      // Character literals give no token. They must still be stepped over, or '"' would open a
      // string and '(' would upset the bracket counting; a backslash takes its next character
      // along, so '\'' ends at the right quote.
      size_t end = i + 1;
      while (end < n && source[end] != '\'') end += source[end] == '\\' ? 2 : 1;
      i = end + 1;
    } else if (c == '\\') {
      ++i;  // a macro line's continuation
    } else {
      // Operators come out one character at a time: :: is two tokens, -> is "-" and ">", += is "+"
      // and "=". The checks further down match them in that form.
      tokens.push_back({Token::Punct, std::string(1, c), base + i});
      ++i;
    }
  }
  return tokens;
}

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The text from `at` on, past blanks and /* comments */.
size_t SkipBlanks(const std::string& text, size_t at) {
  // Blanks and comments may alternate, hence the loop. `at` may equal size(), where compare just
  // finds a difference, but must not exceed it. An unclosed comment counts as blank to the end.
  for (;;) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    if (text.compare(at, 2, "/*") != 0) return at;
    const size_t close = text.find("*/", at + 2);
    if (close == std::string::npos) return text.size();
    at = close + 2;
  }
}

// The word at `at` (letters only), upper case.
std::string WordAt(const std::string& text, size_t at) {
  // Empty when no letter stands at `at`. It also stops at a digit or underscore, so callers that
  // need a whole word check what follows.
  std::string word;
  while (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at])))
    word += static_cast<char>(std::toupper(static_cast<unsigned char>(text[at++])));
  return word;
}

// True when one of `words` stands in the text as a word of its own.
bool HasWord(const std::string& text, std::initializer_list<const char*> words) {
  for (size_t i = 0; i < text.size(); ++i) {
    // A word starts at a letter with no word character before it, so the FROM in _FROM or 1FROM is
    // passed over.
    if (!std::isalpha(static_cast<unsigned char>(text[i])) || (i > 0 && IsWordChar(text[i - 1]))) continue;
    size_t end = i;
    while (end < text.size() && IsWordChar(text[end])) ++end;
    const std::string word = WordAt(text.substr(i, end - i), 0);
    // The sizes differ when the run holds a digit or underscore: FROM_DATE has 9 characters but
    // WordAt returns the 4 of FROM, so it does not count as FROM. Candidates must be given in
    // upper case.
    if (word.size() == end - i)
      for (const char* candidate : words)
        if (word == candidate) return true;
    i = end;
  }
  return false;
}

// "#define NAME body" or "#define NAME(a, b) body", continuations included.
void ReadDefine(const std::string& line, size_t offset, std::vector<Define>& defines) {
  // The line starts with its '#'; blanks between it and "define" are allowed. Other directives
  // return without adding anything.
  size_t at = 1;  // past '#'
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  if (line.compare(at, 6, "define") != 0) return;
  at += 6;
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  const size_t nameStart = at;
  while (at < line.size() && IsWordChar(line[at])) ++at;
  if (at == nameStart) return;
  Define define{line.substr(nameStart, at - nameStart), false, {}, {}};
  // The bracket must touch the name, as in the language: NAME(a) takes parameters, while NAME (a)
  // is a plain macro whose body starts with the bracket.
  if (at < line.size() && line[at] == '(') {
    define.function = true;
    const size_t close = line.find(')', at);
    if (close == std::string::npos) return;
    std::string param;
    // The loop includes the closing bracket so that it ends the last parameter: "(a, b)" stores a
    // at the comma and b at the bracket.
    for (size_t i = at + 1; i <= close; ++i) {
      if (i < close && IsWordChar(line[i])) {
        param += line[i];
      } else if (!param.empty()) {
        define.params.push_back(param);
        param.clear();
      }
    }
    at = close + 1;
  }
  define.body = Tokens(line.substr(at), nullptr, offset + at);
  defines.push_back(std::move(define));
}

// A statement's first word followed by a blank and, further on, a word every such statement has
// (a message that begins with "Delete" is no statement).
bool BeginsStatement(const std::string& text) {
  // Case does not matter, and leading comments are skipped. "Delete failed" passes the first test
  // but has none of the second words, so it is refused.
  const size_t at = SkipBlanks(text, 0);
  const std::string first = WordAt(text, at);
  static const std::set<std::string> starts = {"SELECT", "INSERT", "UPDATE", "DELETE", "MERGE", "WITH", "BEGIN", "DECLARE"};
  if (!starts.count(first) || at + first.size() >= text.size() || !IsSpace(text[at + first.size()])) return false;
  return HasWord(text, {"FROM", "INTO", "SET", "WHERE", "VALUES", "END", "DUAL"});
}

bool CreatesTable(const std::string& text) {
  // The steps of 6, 6 and 9 are the lengths of CREATE, GLOBAL and TEMPORARY, each added after the
  // word was matched, so `at` stays within the text.
  size_t at = SkipBlanks(text, 0);
  if (WordAt(text, at) != "CREATE") return false;
  at = SkipBlanks(text, at + 6);
  if (WordAt(text, at) == "GLOBAL") {
    at = SkipBlanks(text, at + 6);
    if (WordAt(text, at) != "TEMPORARY") return false;
    at = SkipBlanks(text, at + 9);
  }
  return WordAt(text, at) == "TABLE";
}

// A template whose markers ({INICIO}, %EMPRESA%, /*ORDENS*/) are replaced before it runs.
bool IsTemplate(const std::string& text) {
  // At least one upper-case letter or underscore must stand between the marks, directly followed
  // by the closing one: {INICIO} is a marker, {0} and {} are not.
  const auto marker = [&](size_t open, const std::string& close) {
    size_t at = open;
    while (at < text.size() && (std::isupper(static_cast<unsigned char>(text[at])) || text[at] == '_')) ++at;
    return at > open && text.compare(at, close.size(), close) == 0;
  };
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if ((text[i] == '{' && marker(i + 1, "}")) || (text[i] == '%' && marker(i + 1, "%")) ||
        (text.compare(i, 2, "/*") == 0 && marker(i + 2, "*/")))
      return true;
  }
  return false;
}

// The index is signed and checked here, so callers may look before the first token or past the
// last one and simply get false.
bool Is(const std::vector<Token>& tokens, long index, const char* text) {
  return index >= 0 && index < static_cast<long>(tokens.size()) && tokens[static_cast<size_t>(index)].kind != Token::Literal &&
         tokens[static_cast<size_t>(index)].text == text;
}

bool IsWord(const std::vector<Token>& tokens, long index) {
  return index >= 0 && index < static_cast<long>(tokens.size()) && tokens[static_cast<size_t>(index)].kind == Token::Word;
}

// A macro's name: upper case, digits and underscores.
bool IsMacroName(const std::string& word) {
  // The underscore is required, so a short upper-case word such as SQL is not taken for a macro.
  return std::all_of(word.begin(), word.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'; }) &&
         word.find('_') != std::string::npos;
}

// Where the text around a literal run [first, last) goes on: the token before it and after it,
// seeing through std::string(…).
void Around(const std::vector<Token>& tokens, long first, long last, long& before, long& after) {
  // In std::string("x") + y the literal is token 5 and `last` is 6. `before` goes from 4 to 2 past
  // the bracket and "string", then to -1 past std::, and `after` moves from 6 to 7, the plus.
  before = first - 1;
  after = last;
  if (Is(tokens, before, "(") && Is(tokens, before - 1, "string") && Is(tokens, after, ")")) {
    before -= 2;
    if (Is(tokens, before, ":") && Is(tokens, before - 1, ":") && Is(tokens, before - 2, "std")) before -= 3;
    ++after;
  }
}

// ReadFiles leaves the tokens empty; the Scanner constructor fills them, then replaces them with
// the expanded ones. Token offsets index into `text`.
struct File {
  std::string name;
  std::string text;
  std::vector<Token> tokens;
};

// Calls whose first argument is a part of a statement or a template: a line added to an SQL, a
// text whose markers are replaced, a format.
const std::set<std::string> kAssemblers = {"Add", "Insert", "StringReplace", "SubstituiTexto", "Substitui", "format", "Format"};

class Scanner {
 public:
  explicit Scanner(std::vector<File> files) : files_(std::move(files)) {
    // A file's own macros, then those of the headers (a name defined in two files is each file's
    // own).
    std::vector<std::map<std::string, Define>> own(files_.size());
    // Expansion waits for a second loop, because a file may use a macro from a header that comes
    // later in the list. With emplace the first definition of a name wins, and the header map
    // takes its copy before the define is moved away.
    for (size_t f = 0; f < files_.size(); ++f) {
      std::vector<Define> defines;
      files_[f].tokens = Tokens(files_[f].text, &defines, 0);
      for (Define& define : defines) {
        if (files_[f].name.size() > 2 && files_[f].name.compare(files_[f].name.size() - 2, 2, ".h") == 0)
          headerDefines_.emplace(define.name, define);
        own[f].emplace(define.name, std::move(define));
      }
    }
    for (size_t f = 0; f < files_.size(); ++f) files_[f].tokens = Expanded(files_[f].tokens, own[f], 0);
    // Names joined to other text with +, or added as a line.
    for (const File& file : files_) {
      const std::vector<Token>& t = file.tokens;
      for (long i = 0; i < static_cast<long>(t.size()); ++i) {
        // Names are gathered without scope or file: in `sql + where` both words are recorded, and
        // so is the name before +=. A use in one file therefore marks a constant defined in
        // another.
        if (t[static_cast<size_t>(i)].kind != Token::Word) continue;
        long before, after;
        Around(t, i, i + 1, before, after);
        const bool argumentOf = Is(t, before, "(") && IsWord(t, before - 1) && kAssemblers.count(t[static_cast<size_t>(before - 1)].text);
        if (Is(t, after, "+") || Is(t, before, "+") || argumentOf) joined_.insert(t[static_cast<size_t>(i)].text);
      }
    }
  }

  std::vector<SourceStatement> Statements() const {
    std::vector<SourceStatement> statements;
    for (const File& file : files_) Statements(file, statements);
    return statements;
  }

 private:
  void Statements(const File& file, std::vector<SourceStatement>& statements) const {
    const std::vector<Token>& t = file.tokens;
    const long n = static_cast<long>(t.size());
    std::vector<long> opens;  // the enclosing brackets
    std::vector<size_t> lineStarts = {0};
    for (size_t i = 0; i < file.text.size(); ++i)
      if (file.text[i] == '\n') lineStarts.push_back(i + 1);
    auto lineOf = [&](size_t offset) {
      return static_cast<int>(std::upper_bound(lineStarts.begin(), lineStarts.end(), offset) - lineStarts.begin());
    };
    for (long k = 0; k < n;) {
      const Token& token = t[static_cast<size_t>(k)];
      if (token.kind == Token::Punct) {
        // Holds token indexes, not characters, so that the tokens in front of the innermost open
        // bracket can be looked at later.
        if (token.text == "(" || token.text == "{" || token.text == "[") opens.push_back(k);
        else if ((token.text == ")" || token.text == "}" || token.text == "]") && !opens.empty()) opens.pop_back();
      }
      // Checked before literals, so that the lines of a chain are read together instead of one by
      // one. The chain is skipped with its brackets.
      if (IsSqlAdd(t, k)) {
        k = SqlAddChain(file, t, k, statements, lineOf);
        continue;
      }
      if (token.kind != Token::Literal) {
        ++k;
        continue;
      }
      // Neighbouring literals are one string in C++, and macros folded into literals join in here
      // as well. `k` ends after the run, so each `continue` below moves on.
      const long first = k;
      std::string text;
      while (k < n && t[static_cast<size_t>(k)].kind == Token::Literal) text += t[static_cast<size_t>(k++)].text;
      if (CreatesTable(text)) {
        SourceStatement created{file.name, lineOf(t[static_cast<size_t>(first)].offset), text};
        created.createsTable = true;
        statements.push_back(std::move(created));
        continue;
      }
      if (!BeginsStatement(text)) continue;
      // The lines of a list in braces: {"SELECT a", "  FROM t"}.
      if (!opens.empty() && Is(t, opens.back(), "{") && Is(t, opens.back() - 1, "(") && Is(t, opens.back() - 2, "Assign") &&
          (Is(t, first - 1, "{") || Is(t, first - 1, ","))) {
        // Reads the list again from its opening brace, whichever item the current literal is in.
        // Commas inside nested brackets do not end an item.
        const long open = opens.back();
        std::string lines;
        bool literals = true;
        long at = open + 1;
        int depth = 0;
        std::string item;
        bool itemLiteral = true;
        for (; at < n; ++at) {
          const Token& part = t[static_cast<size_t>(at)];
          if (part.kind == Token::Punct && depth == 0 && (part.text == "," || part.text == "}")) {
            // Each item becomes a line: {"SELECT a FROM t", "WHERE b = 1"} gives both texts, each
            // ended by \r\n. A token that is not a literal leaves a gap in the line and marks the
            // statement as assembled.
            lines += item + "\r\n";
            literals = literals && itemLiteral;
            item.clear();
            itemLiteral = true;
            if (part.text == "}") break;
            continue;
          }
          if (part.kind == Token::Punct && (part.text == "(" || part.text == "{" || part.text == "[")) ++depth;
          if (part.kind == Token::Punct && (part.text == ")" || part.text == "}" || part.text == "]")) --depth;
          if (part.kind == Token::Literal) item += part.text;
          else itemLiteral = false;
        }
        // open - 2 is the Assign token, checked above, and is where ObjectOf starts counting back.
        const bool more = MoreLinesFollow(t, open - 2, at);
        statements.push_back({file.name, lineOf(t[static_cast<size_t>(open)].offset), lines, !literals || more || IsTemplate(lines)});
        // Stays on the closing brace, so that the main loop removes the list from `opens`.
        k = at;
        continue;
      }
      long before, after;
      Around(t, first, k, before, after);
      // A word right after the literal is a macro that could not be folded. Before the literal the
      // word must look like a macro name, since `return` can stand there too. For sql += "SELECT
      // ..." the token before is "=" with "+" in front of it.
      const bool joined = Is(t, after, "+") || IsWord(t, after) || Is(t, before, "+") ||
                          (Is(t, before, "=") && Is(t, before - 1, "+")) ||
                          (IsWord(t, before) && IsMacroName(t[static_cast<size_t>(before)].text)) ||
                          (Is(t, before, "(") && (Is(t, before - 1, "Add") || Is(t, before - 1, "Insert")));
      // The literal is whole here, but the name it is given to is joined to other text somewhere:
      // kSql = "SELECT ..." with kSql + filter in another place.
      const bool constantJoined = Is(t, before, "=") && IsWord(t, before - 1) && joined_.count(t[static_cast<size_t>(before - 1)].text);
      const bool argumentOf = Is(t, before, "(") && IsWord(t, before - 1) && kAssemblers.count(t[static_cast<size_t>(before - 1)].text);
      SourceStatement found{file.name, lineOf(t[static_cast<size_t>(first)].offset), text,
                            joined || constantJoined || argumentOf || IsTemplate(text)};
      // Needs the name directly before the "=", so an array written kSql[] = "..." does not set
      // it.
      found.constant = Is(t, before, "=") && IsWord(t, before - 1);
      statements.push_back(std::move(found));
    }
  }

  // At `at`: "Add" of x.SQL.Add( (or of ModifySQL, InsertSQL, DeleteSQL).
  static bool IsSqlAdd(const std::vector<Token>& t, long at) {
    // The name before the dot must end in SQL, in upper case. The dot is required too, so SQL->Add
    // does not match.
    if (!Is(t, at, "Add") || !Is(t, at - 1, ".") || !IsWord(t, at - 2) || !Is(t, at + 1, "(")) return false;
    const std::string& lines = t[static_cast<size_t>(at - 2)].text;
    return lines.size() >= 3 && lines.compare(lines.size() - 3, 3, "SQL") == 0;
  }

  // Goes back to just after the nearest ; { or }. A condition without braces thus belongs to the
  // statement: for if (x) q.SQL.Add(...) the start is `if`.
  static long StatementStart(const std::vector<Token>& t, long at) {
    long start = at;
    while (start > 0 && !Is(t, start - 1, ";") && !Is(t, start - 1, "{") && !Is(t, start - 1, "}")) --start;
    return start;
  }

  // The object whose SQL the Add or Assign at `at` changes (q of q.SQL.Add, q->SQL.Add).
  static std::string ObjectOf(const std::vector<Token>& t, long at) {
    // Counted back from Add in q.SQL.Add: dot, SQL, dot, q, so q is at - 4. With -> the arrow
    // takes two tokens and q is at - 5.
    if (Is(t, at - 3, ".") && IsWord(t, at - 4)) return t[static_cast<size_t>(at - 4)].text;
    if (Is(t, at - 3, ">") && Is(t, at - 4, "-") && IsWord(t, at - 5)) return t[static_cast<size_t>(at - 5)].text;
    return "";
  }

  // True when, after `from`, more lines are added to the SQL the Add or Assign at `at` fills
  // before it runs: the statement is assembled from branches.
  static bool MoreLinesFollow(const std::vector<Token>& t, long at, long from) {
    const std::string object = ObjectOf(t, at);
    if (object.empty()) return false;
    // Looks at no more than 200 tokens. A word that runs, prepares, clears or resets a query ends
    // the search whatever object it belongs to; an Add to another object is passed over.
    for (long i = from; i < static_cast<long>(t.size()) && i < from + 200; ++i) {
      if (IsWord(t, i) && (t[static_cast<size_t>(i)].text == "Open" || t[static_cast<size_t>(i)].text == "ExecSQL" ||
                           t[static_cast<size_t>(i)].text == "Prepare" || t[static_cast<size_t>(i)].text == "Clear" ||
                           t[static_cast<size_t>(i)].text == "SetText"))
        return false;
      if (IsSqlAdd(t, i) && ObjectOf(t, i) == object) return true;
    }
    return false;
  }

  // The text of the statement holding token `at`, from its first token to `at`.
  static std::string StatementPrefix(const std::vector<Token>& t, long at) {
    const long start = StatementStart(t, at);
    std::string prefix;
    for (long i = start; i <= at; ++i) prefix += t[static_cast<size_t>(i)].text + " ";
    return prefix;
  }

  // Lines added one by one to the same SQL (q.SQL.Add("SELECT a"); q.SQL.Add("FROM t");) are one
  // statement; returns the token after the chain.
  template <class LineOf>
  static long SqlAddChain(const File& file, const std::vector<Token>& t, long at, std::vector<SourceStatement>& statements,
                          const LineOf& lineOf) {
    // Excludes the Add itself, so q.SQL.Add gives "q . SQL . ". Later calls must show the same
    // prefix, which ends the chain at an Add behind an unbraced condition.
    const std::string prefix = StatementPrefix(t, at - 1);
    const long n = static_cast<long>(t.size());
    std::string text;
    bool literals = true;
    const size_t offset = t[static_cast<size_t>(at)].offset;
    long next = at;
    while (IsSqlAdd(t, next) && StatementPrefix(t, next - 1) == prefix) {
      // Skips "Add" and its bracket to the first token of the argument, then reads up to the
      // matching closing bracket.
      long i = next + 2;
      int depth = 0;
      std::string line;
      for (; i < n && !(depth == 0 && Is(t, i, ")")); ++i) {
        const Token& part = t[static_cast<size_t>(i)];
        if (Is(t, i, "(")) ++depth;
        if (Is(t, i, ")")) --depth;
        if (part.kind == Token::Literal) line += part.text;
        else literals = false;
      }
      text += line + "\r\n";
      next = i + 1;
      if (!Is(t, next, ";")) break;
      ++next;
      // The next statement, when it adds to the same SQL, is its next line.
      long add = next;
      while (add < n && !Is(t, add, ";") && !IsSqlAdd(t, add)) ++add;
      // The prefix alone is not enough: in if (x) { q.SQL.Add(...) it is the same, but the
      // statement starts after the brace and not at `next`. Such a conditional line must not be
      // merged; MoreLinesFollow finds it and marks the text as assembled.
      if (add >= n || !IsSqlAdd(t, add) || StatementPrefix(t, add - 1) != prefix || StatementStart(t, add) != next) break;
      next = add;
    }
    // Tested on the whole chain: "SELECT a" has no second keyword by itself, but with "FROM t"
    // added it passes. A chain that is no statement is still skipped.
    if (BeginsStatement(text))
      statements.push_back({file.name, lineOf(offset), text, !literals || MoreLinesFollow(t, at, next) || IsTemplate(text)});
    return next;
  }

  // The tokens with every macro that stands for literals replaced by one literal: an object-like
  // macro of literals (and such macros), or a function-like one whose arguments are literals.
  const Define* Find(const std::map<std::string, Define>& own, const std::string& name) const {
    // The file's own macro hides a header's of the same name. The pointer refers into the maps,
    // which do not change during expansion.
    auto found = own.find(name);
    if (found != own.end()) return &found->second;
    found = headerDefines_.find(name);
    return found == headerDefines_.end() ? nullptr : &found->second;
  }

  std::vector<Token> Expanded(const std::vector<Token>& tokens, const std::map<std::string, Define>& own, int depth) const {
    std::vector<Token> out;
    const size_t n = tokens.size();
    for (size_t i = 0; i < n; ++i) {
      const Token& token = tokens[i];
      // The depth limit ends macros that name themselves or each other. At the limit the name
      // stays a word, so the levels above do not fold either.
      const Define* define = token.kind == Token::Word && depth < 16 ? Find(own, token.text) : nullptr;
      if (define == nullptr || define->body.empty()) {
        out.push_back(token);
        continue;
      }
      std::vector<Token> body = define->body;
      size_t last = i;
      if (define->function) {
        // The name of a function-like macro without a bracket after it is no call and stays a
        // word.
        if (i + 1 >= n || tokens[i + 1].text != "(" || tokens[i + 1].kind != Token::Punct) {
          out.push_back(token);
          continue;
        }
        // Starts with one empty argument. In F(a, g(b, c)) the inner comma is at level 1 and does
        // not split, so the arguments are a and g(b, c); the bracket met at level 0 ends the call.
        std::vector<std::vector<Token>> args(1);
        int level = 0;
        size_t j = i + 2;
        for (; j < n; ++j) {
          const Token& part = tokens[j];
          if (part.kind == Token::Punct && part.text == "(") ++level;
          if (part.kind == Token::Punct && part.text == ")" && level-- == 0) break;
          if (part.kind == Token::Punct && part.text == "," && level == 0) args.emplace_back();
          else args.back().push_back(part);
        }
        last = j;
        std::vector<Token> substituted;
        for (const Token& part : body) {
          auto param = std::find(define->params.begin(), define->params.end(), part.text);
          // A literal whose text equals a parameter name is left alone. A parameter with no
          // argument stays a word, which prevents folding.
          if (part.kind == Token::Word && param != define->params.end() &&
              static_cast<size_t>(param - define->params.begin()) < args.size()) {
            const auto& arg = args[static_cast<size_t>(param - define->params.begin())];
            substituted.insert(substituted.end(), arg.begin(), arg.end());
          } else {
            substituted.push_back(part);
          }
        }
        body = std::move(substituted);
      }
      // The result is expanded again, so macros in the body and in the arguments both resolve.
      // With T as "t1", a body of "SELECT a FROM " T becomes the one literal SELECT a FROM t1.
      const std::vector<Token> expanded = Expanded(body, own, depth + 1);
      std::string text;
      bool literal = true;
      for (const Token& part : expanded) {
        if (part.kind == Token::Literal) text += part.text;
        else literal = false;
      }
      // The name is put back and `i` does not move, so the arguments of a call follow as ordinary
      // tokens and are expanded on their own.
      if (!literal) {
        out.push_back(token);
        continue;
      }
      // Takes the offset of the use, not of the definition, so a statement held in a macro is
      // reported at the line that uses it.
      out.push_back({Token::Literal, text, token.offset});
      i = last;
    }
    return out;
  }

  std::vector<File> files_;
  // Macros of all .h files, used when a file has none of that name itself.
  std::map<std::string, Define> headerDefines_;
  // Looked up by bare name when a literal is assigned to a constant.
  std::set<std::string> joined_;
};

}  // namespace

namespace {

const std::vector<std::string> kSystemFolders = {"frame", "edoc", "finance", "purchasing", "integrations", "sales",
                                                 "invoicing", "notes", "layouts", "exports", "server"};

// A folder that does not exist makes the directory iterator throw, so a wrong root fails loudly
// instead of giving an empty list.
std::vector<File> ReadFiles(const std::string& root, const std::vector<std::string>& folders) {
  std::vector<std::filesystem::path> paths;
  for (const std::string& folder : folders)
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(root) / folder))
      if (entry.is_regular_file() && (entry.path().extension() == ".cpp" || entry.path().extension() == ".h"))
        paths.push_back(entry.path());
  // Directory order is unspecified. Sorting keeps the results in a stable order and settles which
  // header wins when two define the same macro.
  std::sort(paths.begin(), paths.end());
  std::vector<File> files;
  for (const auto& path : paths) {
    // Binary mode keeps the bytes as stored, so line ends are not translated on any platform.
    std::ifstream in(path, std::ios::binary);
    files.push_back({std::filesystem::relative(path, root).string(),
                     std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), {}});
  }
  return files;
}

}  // namespace

std::vector<SourceStatement> StatementsInSources(const std::string& root, const std::vector<std::string>& folders) {
  return Scanner(ReadFiles(root, folders)).Statements();
}


const std::vector<SourceStatement>& StatementsOfTheCode() {
  // Built on the first call and kept for the rest of the run, so the sources are read and scanned
  // once.
  static const std::vector<SourceStatement> statements = StatementsInSources(KORVA_SOURCE_DIR, kSystemFolders);
  return statements;
}

// Gives the classes that reach TForm through their bases and are not a base themselves, in name
// order. With TBase : TForm and TOrder : TBase, just TOrder is returned.
std::vector<std::string> FormClassesOfTheCode() {
  std::map<std::string, std::vector<std::string>> bases;  // class -> its bases
  for (const File& file : ReadFiles(KORVA_SOURCE_DIR, kSystemFolders)) {
    const std::vector<Token> t = Tokens(file.text, nullptr, 0);
    const long n = static_cast<long>(t.size());
    for (long i = 0; i + 2 < n; ++i) {
      if (!Is(t, i, "class") || !IsWord(t, i + 1)) continue;
      long at = i + 2;
      if (Is(t, at, "final")) ++at;
      // The second colon means a qualified name such as class A::B, not a base list.
      if (!Is(t, at, ":") || Is(t, at + 1, ":")) continue;  // a declaration, or a class without bases
      // Classes are keyed by unqualified name, so two of the same name share one list of bases.
      std::vector<std::string>& list = bases[t[static_cast<size_t>(i + 1)].text];
      std::string base;
      for (++at; at < n && !Is(t, at, "{") && !Is(t, at, ";"); ++at) {
        if (Is(t, at, ",")) {
          list.push_back(base);
          base.clear();
        } else if (IsWord(t, at) && t[static_cast<size_t>(at)].text != "public" && t[static_cast<size_t>(at)].text != "protected" &&
                   t[static_cast<size_t>(at)].text != "private" && t[static_cast<size_t>(at)].text != "virtual") {
          // Overwritten at each word: public ns::TBase sets ns, then TBase, and the comma or the
          // end of the list stores what is left.
          base = t[static_cast<size_t>(at)].text;  // the last word of a qualified name
        }
      }
      // No comma follows the last base, so it is stored here.
      list.push_back(base);
    }
  }
  std::set<std::string> usedAsBase;
  for (const auto& [name, list] : bases) usedAsBase.insert(list.begin(), list.end());
  std::map<std::string, bool> isForm;
  // A std::function, because the lambda has to call itself. The depth limit stops chains that
  // loop, which shared names can cause, and a base not found among the sources counts as no form
  // unless it is TForm.
  std::function<bool(const std::string&, int)> derivesFromForm = [&](const std::string& name, int depth) {
    if (name == "TForm") return true;
    auto found = bases.find(name);
    if (found == bases.end() || depth > 32) return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [&](const std::string& base) { return derivesFromForm(base, depth + 1); });
  };
  std::vector<std::string> forms;
  for (const auto& [name, list] : bases)
    if (!usedAsBase.count(name) && derivesFromForm(name, 0)) forms.push_back(name);
  return forms;
}

}  // namespace korva::test
