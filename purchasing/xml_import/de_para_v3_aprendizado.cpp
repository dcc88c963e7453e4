#include "purchasing/xml_import/de_para_v3_aprendizado.h"

#include <string>

#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva::purchasing {

namespace {

constexpr const char* kSqlBuscaMaterialFornecedor = R"(SELECT MF.CODIGO_MATERIAL_FORNECEDOR, MF.SEQUENCIAL_MATERIAL_FORNECEDOR
  FROM KORVA_MAT.MATERIAL_FORNECEDOR MF, KORVA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL
   AND MF.CODIGO_MATERIAL = KORVA.SO_NUMERO(:CODIGO_MATERIAL)
   AND MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)";

constexpr const char* kSqlAlteraMatFornec = R"(UPDATE KORVA_MAT.MATERIAL_FORNECEDOR
   SET CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR
 WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = :SEQUENCIAL_MATERIAL_FORNECEDOR)";

constexpr const char* kSqlInsereMatFornec = R"(INSERT INTO KORVA_MAT.MATERIAL_FORNECEDOR
  (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA,
   CODIGO_MATERIAL_FORNECEDOR)
VALUES
  (KORVA_MAT.SQ_MATERIAL_FORNECEDOR.NEXTVAL, :CODIGO_FORNECEDOR, KORVA.SO_NUMERO(:CODIGO_MATERIAL), :DESCRICAO,
   (SELECT M.CODIGO_UNIDADE_MEDIDA FROM KORVA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = KORVA.SO_NUMERO(:CODIGO_MATERIAL)),
   :CODIGO_MATERIAL_FORNECEDOR))";

// One learned mapping table: its name, identifier, sequence and the DE and PARA columns.
struct TabelaDePara {
  const char* tabela;
  const char* identificador;
  const char* sequencia;
  const char* colunaDe;
  const char* colunaPara;
};

constexpr TabelaDePara kCfop{"KORVA_MAT.DEPARA_NATUREZA_OPERACAO", "ID_DEPARA_NATUREZA_OPERACAO",
                             "KORVA_MAT.SQ_DEPARA_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO_DE",
                             "CODIGO_NATUREZA_OPERACAO_PARA"};
constexpr TabelaDePara kIcms{"KORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA", "ID_DEPARA_ST",
                             "KORVA_MAT.SQ_DEPARA_SITUACAO_TRIBUTARIA", "CODIGO_ST_DE", "CODIGO_ST_PARA"};
constexpr TabelaDePara kIpi{"KORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI", "ID_DEPARA_ST_IPI", "KORVA_MAT.SQ_DEPARA_ST_IPI",
                            "CODIGO_SITUACAO_IPI_DE", "CODIGO_SITUACAO_IPI_PARA"};
constexpr TabelaDePara kPisCofins{"KORVA_MAT.DEPARA_ST_PIS_COFINS", "ID_DEPARA_ST_PIS_COFINS",
                                  "KORVA_MAT.SQ_DEPARA_ST_PIS_COFINS", "CODIGO_ST_PIS_COFINS_DE",
                                  "CODIGO_ST_PIS_COFINS_PARA"};

// Runs one writing statement with the category and the two codes bound, in a query of its own.
void Executa(const std::string& sql, const Variant& categoria, const std::string& de, const std::string& para) {
  data::Query query;
  query.SQL.SetText(sql);
  query.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(categoria);
  query.ParamByName("CODIGO_DE").SetAsString(de);
  query.ParamByName("CODIGO_PARA").SetAsString(para);
  query.ExecSQL();
}

// The mapping (category, de) → para: updated when it exists, inserted otherwise.
void Aprende(const TabelaDePara& t, const Variant& categoria, const std::string& de, const std::string& para) {
  const std::string chave = std::string(" WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA AND ") +
                            t.colunaDe + " = :CODIGO_DE";
  data::Query existe;
  existe.SQL.SetText(std::string("SELECT 1 FROM ") + t.tabela + chave);
  existe.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(categoria);
  existe.ParamByName("CODIGO_DE").SetAsString(de);
  existe.Open();
  if (!existe.IsEmpty())
    Executa(std::string("UPDATE ") + t.tabela + " SET " + t.colunaPara + " = :CODIGO_PARA" + chave, categoria, de, para);
  else
    Executa(std::string("INSERT INTO ") + t.tabela + " (" + t.identificador + ", SEQUENCIAL_CATEGORIA_ENTRADA, " +
                t.colunaDe + ", " + t.colunaPara + ") VALUES (" + t.sequencia +
                ".NEXTVAL, :SEQUENCIAL_CATEGORIA_ENTRADA, :CODIGO_DE, :CODIGO_PARA)",
            categoria, de, para);
}

}  // namespace

std::string TresDigitos(const std::string& codigo) {
  const int falta = 3 - Length(codigo);
  return falta > 0 ? StringOfChar('0', falta) + codigo : codigo;
}

// A supplier's code is kept as the document writes it, the form the mapping lookup looks it up
// in ("PIC-001" stays "PIC-001": its digits alone would be found by no later import and would
// mix it up with the supplier's other codes ending in 001). Codes learned as digits only are
// still found by their digits and take the document's form at the next import.
void GravaCodigosFornecedor(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, double /*nota*/) {
  data::MemoryDataSet& grade = tela.RxMemoryData;
  data::Query busca, altera, insere;
  busca.Name = "q_buscaMaterialFornecedor";
  busca.SQL.SetText(kSqlBuscaMaterialFornecedor);
  altera.Name = "Q_AlteraMatFornec";
  altera.SQL.SetText(kSqlAlteraMatFornec);
  insere.Name = "Q_InsereMatFornec";
  insere.SQL.SetText(kSqlInsereMatFornec);
  for (grade.First(); !grade.Eof(); grade.Next()) {
    const std::string produtoDe = grade.FieldByName("ProdutoDe").AsString();
    if (OnlyDigits(produtoDe).empty()) continue;
    const std::string produtoPara = grade.FieldByName("ProdutoPara").AsString();
    busca.Close();
    busca.ParamByName("CODIGO_MATERIAL").SetAsString(produtoPara);
    busca.ParamByName("CODIGO_FORNECEDOR").SetAsFloat(tela.codFornec);
    busca.Open();
    if (!busca.IsEmpty()) {
      if (busca.FieldByName("CODIGO_MATERIAL_FORNECEDOR").AsString() == produtoDe) continue;
      altera.ParamByName("CODIGO_MATERIAL_FORNECEDOR").SetAsString(produtoDe);
      altera.ParamByName("SEQUENCIAL_MATERIAL_FORNECEDOR")
          .SetValue(busca.FieldByName("SEQUENCIAL_MATERIAL_FORNECEDOR").AsVariant());
      altera.ExecSQL();
    } else {
      insere.ParamByName("CODIGO_FORNECEDOR").SetAsFloat(tela.codFornec);
      insere.ParamByName("CODIGO_MATERIAL").SetAsString(produtoPara);
      insere.ParamByName("DESCRICAO").SetAsString(grade.FieldByName("DescricaoProdutoPara").AsString());
      insere.ParamByName("CODIGO_MATERIAL_FORNECEDOR").SetAsString(produtoDe);
      insere.ExecSQL();
    }
  }
}

void GravaDeParaImpostos(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
  data::MemoryDataSet& linha = tela.RxMemoryData;
  const auto texto = [&linha](const char* campo) { return linha.FieldByName(campo).AsString(); };
  const Variant categoria(StrToIntDef(Trim(tela.edt_CategoriaEntrada->Text()), 0));
  Aprende(kCfop, categoria, texto("CfopDe"), texto("CfopPara"));
  Aprende(kIcms, categoria, texto("IcmsDe").empty() ? "000" : texto("IcmsDe"), texto("IcmsPara"));
  Aprende(kIpi, categoria, texto("IpiDe").empty() ? "049" : TresDigitos(texto("IpiDe")), TresDigitos(texto("IpiPara")));
  if (!texto("CofinsDe").empty()) Aprende(kPisCofins, categoria, texto("CofinsDe"), texto("CofinsPara"));
}

}  // namespace korva::purchasing
