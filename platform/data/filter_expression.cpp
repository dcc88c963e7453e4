#include "platform/data/filter_expression.h"

#include <cctype>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/data/names.h"

namespace korva::data {

struct FilterNode {
  enum class Kind { And, Or, Not, Compare, IsNull, Constant } kind;
  std::string op;  // for Compare: = <> < <= > >= LIKE
  std::shared_ptr<const FilterNode> left, right;
  // Operands of a comparison: a field (index into fieldNames) or a literal.
  struct Operand {
    int field = -1;
    Variant literal = Variant::Null();
  };
  Operand a, b;
  bool negate = false;  // IS NOT NULL
};

namespace {

using Node = std::shared_ptr<const FilterNode>;

bool LikeMatch(std::string_view text, std::string_view pattern) {
  if (pattern.empty()) return text.empty();
  if (pattern[0] == '%') {
    for (size_t i = 0; i <= text.size(); ++i)
      if (LikeMatch(text.substr(i), pattern.substr(1))) return true;
    return false;
  }
  if (text.empty()) return false;
  if (pattern[0] == '_' || pattern[0] == text[0]) return LikeMatch(text.substr(1), pattern.substr(1));
  return false;
}

class Parser {
 public:
  Parser(std::string_view text, FilterExpression& target) : text_(text), target_(target) {}

  Node ParseAll() {
    Node node = ParseOr();
    SkipBlanks();
    if (pos_ < text_.size()) Fail();
    return node;
  }

 private:
  [[noreturn]] void Fail() const {
    throw EDatabaseError("Filter expression incorrectly terminated or invalid: " + std::string(text_));
  }

  void SkipBlanks() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }

  bool IsWordChar(char c) const {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#' || c == '.' ||
           static_cast<unsigned char>(c) >= 0x80;
  }

  // Consumes a keyword (whole word, any case).
  bool Keyword(std::string_view word) {
    SkipBlanks();
    if (text_.size() - pos_ < word.size()) return false;
    if (!SameName(text_.substr(pos_, word.size()), word)) return false;
    size_t end = pos_ + word.size();
    if (end < text_.size() && IsWordChar(text_[end])) return false;
    pos_ = end;
    return true;
  }

  bool Symbol(std::string_view symbol) {
    SkipBlanks();
    if (text_.substr(pos_, symbol.size()) != symbol) return false;
    pos_ += symbol.size();
    return true;
  }

  Node ParseOr() {
    Node left = ParseAnd();
    while (Keyword("OR")) left = Binary(FilterNode::Kind::Or, left, ParseAnd());
    return left;
  }

  Node ParseAnd() {
    Node left = ParseNot();
    while (Keyword("AND")) left = Binary(FilterNode::Kind::And, left, ParseNot());
    return left;
  }

  Node ParseNot() {
    if (Keyword("NOT")) {
      auto node = std::make_shared<FilterNode>();
      node->kind = FilterNode::Kind::Not;
      node->left = ParseNot();
      return node;
    }
    return ParsePrimary();
  }

  static Node Binary(FilterNode::Kind kind, Node left, Node right) {
    auto node = std::make_shared<FilterNode>();
    node->kind = kind;
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
  }

  Node ParsePrimary() {
    SkipBlanks();
    if (Symbol("(")) {
      Node inner = ParseOr();
      if (!Symbol(")")) Fail();
      return inner;
    }
    auto node = std::make_shared<FilterNode>();
    node->a = ParseOperand();
    if (Keyword("IS")) {
      node->kind = FilterNode::Kind::IsNull;
      node->negate = Keyword("NOT");
      if (!Keyword("NULL")) Fail();
      return node;
    }
    node->kind = FilterNode::Kind::Compare;
    static const char* const ops[] = {"<>", "!=", "<=", ">=", "=", "<", ">"};
    for (const char* op : ops) {
      if (Symbol(op)) {
        node->op = std::string(op) == "!=" ? "<>" : op;
        break;
      }
    }
    if (node->op.empty()) {
      if (!Keyword("LIKE")) {
        // A lone operand: a boolean field or constant.
        node->kind = FilterNode::Kind::Constant;
        return node;
      }
      node->op = "LIKE";
    }
    node->b = ParseOperand();
    return node;
  }

  FilterNode::Operand ParseOperand() {
    SkipBlanks();
    if (pos_ >= text_.size()) Fail();
    FilterNode::Operand operand;
    char c = text_[pos_];
    if (c == '\'') {
      std::string value;
      ++pos_;
      for (;;) {
        if (pos_ >= text_.size()) Fail();
        if (text_[pos_] == '\'') {
          if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
            value += '\'';
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        value += text_[pos_++];
      }
      operand.literal = Variant(value);
      return operand;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || ((c == '-' || c == '+' || c == '.') && pos_ + 1 < text_.size())) {
      size_t start = pos_;
      if (c == '-' || c == '+') ++pos_;
      while (pos_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.')) ++pos_;
      std::string number(text_.substr(start, pos_ - start));
      if (number == "-" || number == "+") Fail();
      try {
        size_t used = 0;
        double value = std::stod(number, &used);
        if (used != number.size()) Fail();
        operand.literal = Variant(value);
      } catch (const std::logic_error&) {
        Fail();
      }
      return operand;
    }
    std::string name;
    if (c == '[' || c == '"') {
      char close = c == '[' ? ']' : '"';
      size_t end = text_.find(close, pos_ + 1);
      if (end == std::string_view::npos) Fail();
      name = std::string(text_.substr(pos_ + 1, end - pos_ - 1));
      pos_ = end + 1;
    } else {
      size_t start = pos_;
      while (pos_ < text_.size() && IsWordChar(text_[pos_])) ++pos_;
      if (pos_ == start) Fail();
      name = std::string(text_.substr(start, pos_ - start));
      if (SameName(name, "NULL")) return operand;
      if (SameName(name, "TRUE")) {
        operand.literal = Variant(true);
        return operand;
      }
      if (SameName(name, "FALSE")) {
        operand.literal = Variant(false);
        return operand;
      }
    }
    std::string upper = UpperName(name);
    for (size_t i = 0; i < target_.fieldNames.size(); ++i) {
      if (target_.fieldNames[i] == upper) {
        operand.field = static_cast<int>(i);
        return operand;
      }
    }
    target_.fieldNames.push_back(upper);
    operand.field = static_cast<int>(target_.fieldNames.size()) - 1;
    return operand;
  }

  std::string_view text_;
  FilterExpression& target_;
  size_t pos_ = 0;
};

const Variant& OperandValue(const FilterNode::Operand& operand, const std::function<const Variant&(size_t)>& fieldValue) {
  if (operand.field >= 0) return fieldValue(static_cast<size_t>(operand.field));
  return operand.literal;
}

bool Evaluate(const FilterNode& node, const std::function<const Variant&(size_t)>& fieldValue) {
  switch (node.kind) {
    case FilterNode::Kind::And: return Evaluate(*node.left, fieldValue) && Evaluate(*node.right, fieldValue);
    case FilterNode::Kind::Or: return Evaluate(*node.left, fieldValue) || Evaluate(*node.right, fieldValue);
    case FilterNode::Kind::Not: return !Evaluate(*node.left, fieldValue);
    case FilterNode::Kind::IsNull: return OperandValue(node.a, fieldValue).IsNullOrEmpty() != node.negate;
    case FilterNode::Kind::Constant: {
      const Variant& value = OperandValue(node.a, fieldValue);
      return !value.IsNullOrEmpty() && value.AsBoolean();
    }
    case FilterNode::Kind::Compare: break;
  }
  const Variant& a = OperandValue(node.a, fieldValue);
  const Variant& b = OperandValue(node.b, fieldValue);
  // "FIELD = NULL" and "FIELD <> NULL" test for null, as the original filters do.
  bool literalNull = (node.a.field < 0 && a.IsNullOrEmpty()) || (node.b.field < 0 && b.IsNullOrEmpty());
  if (literalNull) {
    bool bothNull = a.IsNullOrEmpty() && b.IsNullOrEmpty();
    if (node.op == "=") return bothNull;
    if (node.op == "<>") return !bothNull;
    return false;
  }
  if (a.IsNullOrEmpty() || b.IsNullOrEmpty()) return false;
  if (node.op == "LIKE") return LikeMatch(a.AsString(), b.AsString());
  int c;
  try {
    c = Variant::Compare(a, b);
  } catch (const EConvertError&) {
    // A text that is not a number never equals a number.
    return node.op == "<>";
  }
  if (node.op == "=") return c == 0;
  if (node.op == "<>") return c != 0;
  if (node.op == "<") return c < 0;
  if (node.op == "<=") return c <= 0;
  if (node.op == ">") return c > 0;
  return c >= 0;
}

}  // namespace

std::shared_ptr<const FilterExpression> FilterExpression::Parse(std::string_view text) {
  auto expression = std::make_shared<FilterExpression>();
  Parser parser(text, *expression);
  expression->root = parser.ParseAll();
  return expression;
}

bool FilterExpression::Matches(const std::function<const Variant&(size_t)>& fieldValue) const {
  return Evaluate(*root, fieldValue);
}

}  // namespace korva::data
