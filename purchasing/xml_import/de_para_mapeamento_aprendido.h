#pragma once
// What the mapping lookups of the earlier import screens read of the learned mappings: the own
// material of a supplier's product code (codigo_fornecedor_aprendido.h), and the entry CFOP and
// tax situations an entry category learned for the supplier's codes, with the helpers that copy
// the document's figures into a grid line.
#include <string>

#include "platform/data/dataset.h"
#include "purchasing/xml_import/codigo_fornecedor_aprendido.h"

namespace korva::purchasing {

// The learned PARA code of a DE code (:DE) in a category (:CATEGORIA), one statement per mapping.
inline constexpr const char* kSqlCfopAprendido = R"(SELECT D.CODIGO_NATUREZA_OPERACAO_PARA
  FROM KORVA_MAT.DEPARA_NATUREZA_OPERACAO D
 WHERE D.CODIGO_NATUREZA_OPERACAO_DE = :DE
   AND D.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA)";

inline constexpr const char* kSqlIcmsAprendido = R"(SELECT D.CODIGO_ST_PARA
  FROM KORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA D
 WHERE D.CODIGO_ST_DE = :DE
   AND D.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA)";

inline constexpr const char* kSqlIpiAprendido = R"(SELECT D.CODIGO_SITUACAO_IPI_PARA
  FROM KORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI D
 WHERE D.CODIGO_SITUACAO_IPI_DE = :DE
   AND D.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA)";

inline constexpr const char* kSqlPisCofinsAprendido = R"(SELECT D.CODIGO_ST_PIS_COFINS_PARA
  FROM KORVA_MAT.DEPARA_ST_PIS_COFINS D
 WHERE D.CODIGO_ST_PIS_COFINS_DE = :DE
   AND D.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA)";

// The CT-e parameter of a line description (:DESCRICAO, compared upper-cased) in a category.
inline constexpr const char* kSqlParametroCteAprendido = R"(SELECT P.*, M.ID_CLASSIFICACAO_FISCAL
  FROM KORVA_MAT.PARAMETRO_IMPORT_XML_CTE P, KORVA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL(+) = P.CODIGO_MATERIAL
   AND P.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA
   AND UPPER(P.MATERIAL_DESCRICAO_DE) = UPPER(:DESCRICAO))";

// The first column of the first row one of the statements above gives for `de` in the category;
// "" when it has none.
std::string MapeamentoAprendido(const char* sql, const std::string& de, int categoria);

// A CST as shown in a DE column: without any "-1".
std::string SemMenosUm(const std::string& cst);

// Writes a decimal of the document into a line field, only when the document carries it.
void CopiaSeHouver(data::DataSet& linha, const char* campo, const std::string& texto);

}  // namespace korva::purchasing
