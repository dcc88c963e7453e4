#pragma once
// Parses an anonymous block: DECLARE ... BEGIN ... EXCEPTION ... END;
#include <memory>
#include <string>
#include <vector>

#include "platform/sql/lexer.h"
#include "platform/sql/plsql/block.h"

namespace korva::sql::plsql {

std::shared_ptr<const Block> ParseBlock(const std::string& text, std::vector<Token> tokens);

}  // namespace korva::sql::plsql
