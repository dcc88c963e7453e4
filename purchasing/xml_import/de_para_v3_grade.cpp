// The mapping grid's own side completed as it is filled: a chosen material brings its name,
// units, warehouse and direct application, and the unit conversion its factor and the quantity
// in the stock unit. The events act once the document is loaded (Confere), whether the user or
// the mapping lookup writes the field; they complete the row being edited and leave posting it
// to whoever writes it.
#include <string>

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::purchasing {

namespace {

constexpr const char* kSqlMaterial = R"(SELECT M.NOME, M.UNIDADE_MEDIDA_PRINCIPAL, M.APLICACAO_DIRETA, M.CODIGO_ALMOXARIFADO,
       NVL((SELECT C.UNIDADE_MEDIDA_CONVERSAO
              FROM KORVA_MAT.CONVERSAO_UNIDADE C
             WHERE C.CODIGO_MATERIAL = M.CODIGO_MATERIAL
               AND C.UNIDADE_MEDIDA_CONVERSAO = :UNIDADE_MEDIDA), M.UNIDADE_MEDIDA_PRINCIPAL) CODIGO_UNIDADE_MEDIDA
  FROM KORVA_MAT.V_MATERIAL M
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND M.SITUACAO = 'D')";

// Three decimals, halves to the even neighbour.
double TresCasas(double valor) { return static_cast<double>(Round(valor * 1000)) / 1000; }


}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LigaEventosGrade() {
  Q_MaterialLinha.SQL.SetText(kSqlMaterial);
  // A material's conversion of one unit: its factor, and whether the unit converts at all (the
  // unit check and the factor of the same unit read one answer).
  Q_FatorConversao.SQL.SetText(
      "SELECT FATOR_CONVERSAO FROM KORVA_MAT.V_CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL "
      "AND UNIDADE_MEDIDA_CONVERSAO = :UNIDADE_MEDIDA_CONVERSAO");
  Q_AplicacaoDiretaMaterial.SQL.SetText(
      "SELECT APLICACAO_DIRETA FROM KORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL");
  construirConsultasOrdens();
  RxMemoryData.FieldByName("ProdutoPara").OnValidate = [this](data::Field& campo) { ProdutoParaValidate(campo); };
  RxMemoryData.FieldByName("ProdutoPara").OnChange = [this](data::Field&) { rxmDataProdutoChange(); };
  RxMemoryData.FieldByName("FatorConversao").OnChange = [this](data::Field& campo) { FatorConversaoChange(campo); };
  RxMemoryData.FieldByName("UnidadeMaterial").OnValidate = [this](data::Field& campo) {
    UnidadeMaterialValidate(campo);
  };
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ProdutoParaValidate(data::Field& campo) {
  if (!Confere || Trim(campo.AsString()).empty()) return;
  data::Query& material = Q_AplicacaoDiretaMaterial;
  material.ParamByName("CODIGO_MATERIAL").SetAsString(Trim(campo.AsString()));
  AbreConsulta(material);
  const int direta = material.IsEmpty() ? 0 : material.FieldByName("APLICACAO_DIRETA").AsInteger();
  RxMemoryData.FieldByName("AplicacaoDireta").SetAsInteger(direta);
  MostraDistribuicao(Trim(campo.AsString()), direta == 1);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::rxmDataProdutoChange() {
  const std::string codigo = Trim(RxMemoryData.FieldByName("ProdutoPara").AsString());
  if (!Confere || codigo.empty()) return;
  if (!completaMaterialLinha()) throw Exception("Material não existe ou está bloqueado!");
  // The listed purchase orders say whether they are direct and give the warehouse and direct
  // application; without orders the material's own apply.
  verificaOrdemCompraDireta();
  AlmoxarifadoAplicacaoDireta(codigo);
  AtualizaFatorConversao(codigo, RxMemoryData.FieldByName("UnidadeMedida").AsString());
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::completaMaterialLinha() {
  const std::string codigo = Trim(RxMemoryData.FieldByName("ProdutoPara").AsString());
  data::Query& material = Q_MaterialLinha;
  material.ParamByName("CODIGO_MATERIAL").SetAsString(codigo);
  material.ParamByName("UNIDADE_MEDIDA").SetAsString(UpperCase(RxMemoryData.FieldByName("UnidadeMedida").AsString()));
  AbreConsulta(material);
  if (material.IsEmpty()) {
    RxMemoryData.FieldByName("ProdutoPara").Clear();
    RxMemoryData.FieldByName("DescricaoProdutoPara").Clear();
    return false;
  }
  // Read before any field is written: the fields' events may look other materials up.
  const std::string nome = material.FieldByName("NOME").AsString();
  const std::string unidadeEstoque = material.FieldByName("UNIDADE_MEDIDA_PRINCIPAL").AsString();
  const std::string unidadeMaterial = material.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString();
  almoxarifadoMaterial_ = material.FieldByName("CODIGO_ALMOXARIFADO").AsVariant();
  aplicacaoMaterial_ = material.FieldByName("APLICACAO_DIRETA").AsInteger();
  RxMemoryData.FieldByName("DescricaoProdutoPara").SetAsString(nome);
  RxMemoryData.FieldByName("UnidadeEstoque").SetAsString(unidadeEstoque);
  RxMemoryData.FieldByName("UnidadeMaterial").SetAsString(unidadeMaterial);
  AtualizaFatorConversao(codigo, RxMemoryData.FieldByName("UnidadeMaterial").AsString());
  return true;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaFatorConversao(const std::string& CodigoMaterial,
                                                                      const std::string& UnidadeDANFE) {
  data::Query& fator = Q_FatorConversao;
  fator.ParamByName("CODIGO_MATERIAL").SetAsString(CodigoMaterial);
  fator.ParamByName("UNIDADE_MEDIDA_CONVERSAO").SetAsString(UpperCase(UnidadeDANFE));
  AbreConsulta(fator);
  if (fator.IsEmpty()) return;
  const Variant valor = fator.FieldByName("FATOR_CONVERSAO").AsVariant();
  RxMemoryData.FieldByName("FatorConversao").SetValue(valor);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FatorConversaoChange(data::Field& campo) {
  if (campo.IsNull()) return;
  const double quantidade = RxMemoryData.FieldByName("ProdutoQtde").AsFloat();
  RxMemoryData.FieldByName("QuantidadeCompra").SetAsFloat(quantidade);
  RxMemoryData.FieldByName("QuantidadeConvertida").SetAsFloat(TresCasas(campo.AsFloat() * quantidade));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::UnidadeMaterialValidate(data::Field& campo) {
  if (!Confere || Trim(campo.AsString()).empty()) return;
  data::Query& conversao = Q_FatorConversao;
  conversao.ParamByName("CODIGO_MATERIAL").SetAsString(Trim(RxMemoryData.FieldByName("ProdutoPara").AsString()));
  conversao.ParamByName("UNIDADE_MEDIDA_CONVERSAO").SetAsString(campo.AsString());
  AbreConsulta(conversao);
  if (conversao.IsEmpty()) throw Exception("Unidade de Medida não cadastrada para este material!");
}

}  // namespace korva::purchasing
