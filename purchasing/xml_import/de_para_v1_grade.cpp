// The first-generation XML import screen's mapping grid: the lookups behind its buttons, the
// checks of the own codes, the completion of a line when its own material changes and the unit
// conversion.
#include <string>

#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "purchasing/xml_import/f_nota_entrada_de_para.h"

namespace korva::purchasing {

namespace {

constexpr const char* kSqlMaterialV1 = R"(SELECT M.NOME, M.CODIGO_UNIDADE_MEDIDA, M.CODIGO_ALMOXARIFADO
  FROM KORVA_MAT.V_MATERIAL M
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND M.SITUACAO = 'D')";

bool Vazio(const data::Field& campo) { return campo.IsNull() || Trim(campo.AsString()).empty(); }

void EmEdicao(data::DataSet& dataSet) {
  if (dataSet.State() != data::dsEdit && dataSet.State() != data::dsInsert) dataSet.Edit();
}

void Posta(data::DataSet& dataSet) {
  if (dataSet.State() == data::dsEdit || dataSet.State() == data::dsInsert) dataSet.Post();
}

bool Existe(const char* sql, const std::string& codigo) {
  data::Query query;
  query.SQL.SetText(sql);
  query.ParamByName("CODIGO").SetAsString(Trim(codigo));
  query.Open();
  return !query.IsEmpty();
}

// Whether the first column of `sql` lists `codigo`.
bool ContemCodigo(const std::string& sql, const std::string& codigo) {
  data::Query lista;
  lista.SQL.SetText(sql);
  lista.Open();
  for (; !lista.Eof(); lista.Next())
    if (Trim(lista.Fields(0).AsString()) == Trim(codigo)) return true;
  return false;
}

}  // namespace

std::string TF_Nota_Entrada_DE_PARA_Produtos::ListaCfopV1() {
  // The supplier of the emitter's CNPJ and the company: in the same state the entry natures of
  // the state ('DE'), otherwise those from outside it ('FE').
  data::Query fornecedor;
  fornecedor.SQL.SetText("SELECT F.UF FROM KORVA_MAT.FORNECEDOR F WHERE F.CGC = :CGC");
  fornecedor.ParamByName("CGC").SetAsString(CNPJEmitente);
  fornecedor.Open();
  const std::string ufEmpresa =
      BuscaValor("korva_fis.Empresa", "UF", "CODIGO_EMPRESA", "", Variant(CodigoEmpresa)).AsString();
  const bool dentro = !fornecedor.IsEmpty() && fornecedor.FieldByName("UF").AsString() == ufEmpresa;
  return std::string(R"(SELECT N.CODIGO_NATUREZA_OPERACAO "Código", N.NOME "Descrição"
  FROM KORVA_MAT.NATUREZA_OPERACAO N
 WHERE N.OPERACAO = 'E'
   AND N.TIPO_NATUREZA = ')") +
         (dentro ? "DE" : "FE") + "'\n ORDER BY 1";
}

std::string TF_Nota_Entrada_DE_PARA_Produtos::pesquisaCampoGrid(int tipo) {
  // Materials (with or without the memo's orders), situations, warehouses, suppliers and units
  // are the second generation's lists; the CFOPs follow the supplier's state alone.
  if (tipo == 1) return abrePesquisa(ListaCfopV1());
  if (tipo < 0 || tipo > 7) return "";
  return TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::pesquisaCampoGrid(tipo);
}

void TF_Nota_Entrada_DE_PARA_Produtos::cxGrid1DBBandedTableView1Column2PropertiesButtonClick(TObject* Sender, int) {
  if (Sender == nullptr) return;
  const std::string codigo = pesquisaCampoGrid(0);
  if (codigo.empty()) return;
  EmEdicao(RxMemoryData);
  RxMemoryData.FieldByName("ProdutoPara").SetAsString(codigo);
  EmEdicao(RxMemoryData);
}

void TF_Nota_Entrada_DE_PARA_Produtos::cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(TObject* Sender,
                                                                                                   int) {
  if (Sender == nullptr) return;
  const std::string unidade = pesquisaCampoGrid(7);
  if (unidade.empty()) return;
  EmEdicao(RxMemoryData);
  RxMemoryData.FieldByName("UnidadeMaterial").SetAsString(unidade);
  Posta(RxMemoryData);
}

void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataProdutoParaChange() {
  data::MemoryDataSet& linha = RxMemoryData;
  const std::string codigo = Trim(linha.FieldByName("ProdutoPara").AsString());
  if (codigo.empty()) return;
  data::Query material;
  material.SQL.SetText(kSqlMaterialV1);
  material.ParamByName("CODIGO_MATERIAL").SetAsString(codigo);
  material.Open();
  if (material.IsEmpty()) {
    MessageBox("Material não existe ou está bloqueado!", "Material", MB_OK | MB_ICONINFORMATION);
    // Clearing the code must not run the completion again.
    const auto completa = linha.FieldByName("ProdutoPara").OnChange;
    linha.FieldByName("ProdutoPara").OnChange = nullptr;
    EmEdicao(linha);
    linha.FieldByName("ProdutoPara").Clear();
    linha.FieldByName("DescricaoProdutoPara").Clear();
    linha.FieldByName("ProdutoPara").OnChange = completa;
    cxGridDBBandedTableView1->Refresh();
    return;
  }
  EmEdicao(linha);
  linha.FieldByName("DescricaoProdutoPara").SetAsString(material.FieldByName("NOME").AsString());
  linha.FieldByName("UnidadeMaterial").SetAsString(material.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString());
  LocalizaAlmoxarifado(codigo, false, material.FieldByName("CODIGO_ALMOXARIFADO").AsVariant());
  Posta(linha);
  AtualizaFatorConversao(codigo, linha.FieldByName("UnidadeMedida").AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos::AtualizaFatorConversao(const std::string& CodigoMaterial,
                                                             const std::string& UnidadeDANFE) {
  data::Query fator;
  fator.SQL.SetText(
      "SELECT FATOR_CONVERSAO FROM KORVA_MAT.V_CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL "
      "AND UNIDADE_MEDIDA_CONVERSAO = :UNIDADE_MEDIDA_CONVERSAO");
  fator.ParamByName("CODIGO_MATERIAL").SetAsString(CodigoMaterial);
  fator.ParamByName("UNIDADE_MEDIDA_CONVERSAO").SetAsString(UnidadeDANFE);
  fator.Open();
  if (fator.IsEmpty()) return;
  const bool emEdicao = RxMemoryData.State() == data::dsEdit || RxMemoryData.State() == data::dsInsert;
  EmEdicao(RxMemoryData);
  RxMemoryData.FieldByName("FatorConversao").SetValue(fator.FieldByName("FATOR_CONVERSAO").AsVariant());
  if (emEdicao) Posta(RxMemoryData);
}

void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataFatorConversaoChange(data::Field& Sender) {
  if (Trim(Sender.AsString()).empty()) return;
  data::MemoryDataSet& linha = RxMemoryData;
  const double quantidade = Sender.AsFloat() * linha.FieldByName("ProdutoQtde").AsFloat();
  // Three decimals, an exact half to the even neighbour.
  linha.FieldByName("QuantidadeConvertida").SetAsFloat(static_cast<double>(Round(quantidade * 1000)) / 1000);
  Posta(linha);
}

void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataCfopParaValidate(data::Field& Sender) {
  if (!Confere || Vazio(Sender)) return;
  if (!ContemCodigo(ListaCfopV1(), Sender.AsString())) Recusa("CFOP inválido.", "CFOP");
  // The nature's default IPI situation replaces the line's.
  data::Query padrao;
  padrao.SQL.SetText(
      "SELECT N.CST_PADRAO_IPI FROM KORVA_MAT.NATUREZA_OPERACAO N WHERE N.CODIGO_NATUREZA_OPERACAO = :CODIGO");
  padrao.ParamByName("CODIGO").SetAsString(Trim(Sender.AsString()));
  padrao.Open();
  if (!padrao.IsEmpty() && !padrao.Fields(0).IsNull())
    RxMemoryData.FieldByName("IpiPara").SetAsString(padrao.Fields(0).AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataIcmsParaValidate(data::Field& Sender) {
  if (!Confere || Vazio(Sender)) return;
  if (!Existe("SELECT 1 FROM KORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO",
              Sender.AsString()))
    Recusa("ICMS inválido.", "ICMS");
}

void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataIpiParaValidate(data::Field& Sender) {
  if (!Confere || Vazio(Sender)) return;
  if (!Existe("SELECT 1 FROM KORVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :CODIGO AND OPERACAO = 'E'",
              Sender.AsString()))
    Recusa("IPI inválido.", "IPI");
}

void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataCofinsParaValidate(data::Field& Sender) {
  if (!Confere || Vazio(Sender)) return;
  if (!Existe("SELECT 1 FROM KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO "
              "AND OPERACAO = 'E'",
              Sender.AsString()))
    Recusa("PIS/Cofins inválido.", "PIS/Cofins");
}

}  // namespace korva::purchasing
