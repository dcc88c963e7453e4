#include "purchasing/xml_import/de_para_v3_aprendizado.h"

#include <map>
#include <string>
#include <utility>

#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "purchasing/xml_import/codigo_fornecedor_aprendido.h"

namespace korva::purchasing {

namespace {

constexpr const char* kSqlBuscaMaterialFornecedor = R"(SELECT MF.CODIGO_MATERIAL_FORNECEDOR, MF.SEQUENCIAL_MATERIAL_FORNECEDOR
  FROM KORVA_MAT.MATERIAL_FORNECEDOR MF, KORVA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL
   AND MF.CODIGO_MATERIAL = KORVA.SO_NUMERO(:CODIGO_MATERIAL)
   AND MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)";

constexpr const char* kSqlAlteraMatFornec = R"(UPDATE KORVA_MAT.MATERIAL_FORNECEDOR
   SET CODIGO_MATERIAL_FORNECEDOR = KORVA.SO_NUMERO(:CODIGO_MATERIAL_FORNECEDOR)
 WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = :SEQUENCIAL_MATERIAL_FORNECEDOR)";

constexpr const char* kSqlInsereMatFornec = R"(INSERT INTO KORVA_MAT.MATERIAL_FORNECEDOR
  (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA,
   CODIGO_MATERIAL_FORNECEDOR)
VALUES
  (KORVA_MAT.SQ_MATERIAL_FORNECEDOR.NEXTVAL, :CODIGO_FORNECEDOR, KORVA.SO_NUMERO(:CODIGO_MATERIAL), :DESCRICAO,
   (SELECT M.CODIGO_UNIDADE_MEDIDA FROM KORVA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = KORVA.SO_NUMERO(:CODIGO_MATERIAL)),
   KORVA.SO_NUMERO(:CODIGO_MATERIAL_FORNECEDOR)))";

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

// Runs one writing statement with the category and the two codes bound.
void Executa(data::Query& query, const Variant& categoria, const std::string& de, const std::string& para) {
  query.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(categoria);
  query.ParamByName("CODIGO_DE").SetAsString(de);
  query.ParamByName("CODIGO_PARA").SetAsString(para);
  query.ExecSQL();
}

}  // namespace

// The statements of one mapping table, and the mappings this save has written into it.
struct AprendizadoImpostos::Tabela {
  explicit Tabela(const TabelaDePara& t) {
    const std::string chave = std::string(" WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA AND ") +
                              t.colunaDe + " = :CODIGO_DE";
    existe.SQL.SetText(std::string("SELECT 1 FROM ") + t.tabela + chave);
    altera.SQL.SetText(std::string("UPDATE ") + t.tabela + " SET " + t.colunaPara + " = :CODIGO_PARA" + chave);
    insere.SQL.SetText(std::string("INSERT INTO ") + t.tabela + " (" + t.identificador + ", SEQUENCIAL_CATEGORIA_ENTRADA, " +
                       t.colunaDe + ", " + t.colunaPara + ") VALUES (" + t.sequencia +
                       ".NEXTVAL, :SEQUENCIAL_CATEGORIA_ENTRADA, :CODIGO_DE, :CODIGO_PARA)");
  }

  // The mapping (category, de) → para: updated when it exists, inserted otherwise.
  void Aprende(int categoria, const std::string& de, const std::string& para) {
    const Variant codigoCategoria(categoria);
    const auto chave = std::make_pair(categoria, de);
    // An empty code binds Null, which finds no row: each such row is inserted, as before.
    const auto gravado = de.empty() ? gravados.end() : gravados.find(chave);
    if (gravado != gravados.end()) {
      // Written by this save: the row is there, holding the code written last.
      if (gravado->second == para) return;
      Executa(altera, codigoCategoria, de, para);
      gravado->second = para;
      return;
    }
    existe.Close();
    existe.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(codigoCategoria);
    existe.ParamByName("CODIGO_DE").SetAsString(de);
    existe.Open();
    Executa(existe.IsEmpty() ? insere : altera, codigoCategoria, de, para);
    existe.Close();
    if (!de.empty()) gravados.emplace(chave, para);
  }

  data::Query existe, altera, insere;
  std::map<std::pair<int, std::string>, std::string> gravados;
};

AprendizadoImpostos::AprendizadoImpostos() {
  for (const TabelaDePara* t : {&kCfop, &kIcms, &kIpi, &kPisCofins}) tabelas_.push_back(std::make_unique<Tabela>(*t));
}

AprendizadoImpostos::~AprendizadoImpostos() = default;

void AprendizadoImpostos::Grava(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
  data::MemoryDataSet& linha = tela.RxMemoryData;
  const auto texto = [&linha](const char* campo) { return linha.FieldByName(campo).AsString(); };
  const int categoria = StrToIntDef(Trim(tela.edt_CategoriaEntrada->Text()), 0);
  tabelas_[0]->Aprende(categoria, texto("CfopDe"), texto("CfopPara"));
  tabelas_[1]->Aprende(categoria, texto("IcmsDe").empty() ? "000" : texto("IcmsDe"), texto("IcmsPara"));
  tabelas_[2]->Aprende(categoria, texto("IpiDe").empty() ? "049" : TresDigitos(texto("IpiDe")),
                       TresDigitos(texto("IpiPara")));
  if (!texto("CofinsDe").empty()) tabelas_[3]->Aprende(categoria, texto("CofinsDe"), texto("CofinsPara"));
}

std::string TresDigitos(const std::string& codigo) {
  const int falta = 3 - Length(codigo);
  return falta > 0 ? StringOfChar('0', falta) + codigo : codigo;
}

// A supplier's code is stored as its digits ("PIC-001" as "001"), the form the ERP's other
// screens read the table in; the mapping lookups find it by the document's code's digits, and
// still find the rows earlier imports stored as the document wrote them. A row whose code is the
// document's as written is left as it is.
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
    // A code whose learning already stands for several materials is not learned over.
    if (AprendizadoAmbiguo(Variant(tela.codFornec), "", produtoDe)) continue;
    const std::string produtoPara = grade.FieldByName("ProdutoPara").AsString();
    // A code of more digits than the column holds is learned by its first ones, the clerk told.
    const std::string aprendido = CodigoAprendido(produtoDe);
    const bool cortado = aprendido != OnlyDigits(produtoDe);
    busca.Close();
    busca.ParamByName("CODIGO_MATERIAL").SetAsString(produtoPara);
    busca.ParamByName("CODIGO_FORNECEDOR").SetAsFloat(tela.codFornec);
    busca.Open();
    if (!busca.IsEmpty()) {
      const std::string guardado = busca.FieldByName("CODIGO_MATERIAL_FORNECEDOR").AsString();
      if (guardado == produtoDe || (cortado && guardado == aprendido)) continue;
      altera.ParamByName("CODIGO_MATERIAL_FORNECEDOR").SetAsString(aprendido);
      altera.ParamByName("SEQUENCIAL_MATERIAL_FORNECEDOR")
          .SetValue(busca.FieldByName("SEQUENCIAL_MATERIAL_FORNECEDOR").AsVariant());
      altera.ExecSQL();
    } else {
      insere.ParamByName("CODIGO_FORNECEDOR").SetAsFloat(tela.codFornec);
      insere.ParamByName("CODIGO_MATERIAL").SetAsString(produtoPara);
      insere.ParamByName("DESCRICAO").SetAsString(grade.FieldByName("DescricaoProdutoPara").AsString());
      insere.ParamByName("CODIGO_MATERIAL_FORNECEDOR").SetAsString(aprendido);
      insere.ExecSQL();
    }
    if (cortado) tela.CodigosFornecedorCortados.push_back(produtoDe);
  }
}

}  // namespace korva::purchasing
