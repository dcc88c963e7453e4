// The checks an inbound-invoice item passes before it is posted: its CFOP, deferred ICMS, customs
// clearance state, cost split, average unit cost, warehouse, remittance note and ICMS situation.
// A failing check shows its message, focuses the item form's field when the form has it, and
// abandons the posting with a silent abort, so the row stays in the item form with the user's
// values. While the Multi CT-e import drives the screens without a user, the checks that call
// Recusa raise the import's own error instead of showing a message.
#include <string>

#include "frame/control_state.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

constexpr const char* kErroMultiCTe = "Multi CTe importado com inconsistências.";
constexpr const char* kFormatoRateio = "##,###,###,##0.00";

constexpr const char* kSqlSomaRateioItem = R"(SELECT NVL(SUM(VALOR), 0) VALOR,
       NVL(SUM(NVL(QUANTIDADE_OS_MANUTENCAO, 0)), 0) QUANTIDADE_OS
  FROM korva_mat.OBJETO_CUSTO_ITEM_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL
   AND CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO)";

constexpr const char* kSqlAlmoxarifadoMaterial = R"(/*PRG# 1707*/
SELECT A.NOME, A.CODIGO_ALMOXARIFADO, E.ATIVO
  FROM korva_mat.V_ALMOXARIFADO A, korva_mat.ESTOQUE E
 WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND A.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO
   AND E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO
   AND E.CODIGO_MATERIAL = :CODIGO_MATERIAL)";

constexpr const char* kSqlCfopEntrada =
    "SELECT OPERACAO FROM korva_mat.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CFOP";

constexpr const char* kSqlSituacaoIcms = R"(SELECT CODIGO_TIPO_REDUCAO
  FROM korva_fis.SITUACAO_TRIBUTARIA
 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CST)";

// A failing check: the unattended import gets the import's error, a user gets the message box.
[[noreturn]] void Recusa(const std::string& mensagem, TMsgDlgType tipo, TControl* campo = nullptr) {
  if (vImportacaoMultiCTe) throw Exception(kErroMultiCTe);
  MessageDlg(mensagem, tipo, {mbOK});
  if (campo != nullptr) FocaCampo(*campo);
  Abort();
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforePost(data::DataSet& item) {
  // Ticking the selection box posts the row too; that alone is not checked.
  const data::Field& selecionado = item.FieldByName("SELECIONADO");
  if (!selecionado.NewValue().IsNull() && selecionado.NewValue().AsInteger() != selecionado.OldValue().AsInteger())
    return;
  if (vSelecao || item.FieldByName("CODIGO_MATERIAL").IsNull()) return;
  data::Query& nota = *MainTable;
  TF_Nota_Entrada_Detalhe_Item_Novo& form = *itemForm_;

  // The CFOP must be an entry CFOP; the unattended import does not check it.
  if (nota.FieldByName("CODIGO_PAIS").AsInteger() == 55 && !vImportacaoMultiCTe) {
    const data::Field& cfop = item.FieldByName("CODIGO_NATUREZA_OPERACAO");
    const auto natureza = ConsultaSQL(kSqlCfopEntrada, {{"CFOP", cfop.Value()}});
    if (natureza->IsEmpty()) Recusa("É necessário informar um CFOP válido! Por favor verifique!", mtError, form.DBEdit18);
    if (natureza->Fields(0).AsString() != "E")
      Recusa("O CFOP informado não é de Entrada! Por favor, verifique! ", mtError, form.DBEdit18);
  }

  if (nota.FieldByName("CODIGO_PAIS").AsInteger() == 55) {
    const double diferido = item.FieldByName("ICMS_DIFERIDO").AsFloat();
    if (diferido > 100)
      Recusa("Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!", mtError);
    if (diferido < 0)
      Recusa("Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!", mtError);
  }

  if (item.FieldByName("UF_DESEMBARACO").AsString() == "EX")
    Recusa("UF do desembaraço deve ser diferente de EX!", mtWarning);

  // Cost split per item, when the category or the item asks for it.
  const Variant porItem = BuscaValor("korva_mat.categoria_nota_entrada", "objeto_custo_item_nota_entrada",
                                     "sequencial_categoria_entrada", "",
                                     nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
  if (((!porItem.IsNullOrEmpty() && porItem.AsInteger() == 1) || item.FieldByName("APLICACAO_DIRETA").AsInteger() == 1) &&
      !Verifica_RateioItem())
    Abort();

  if (item.FieldByName("VALOR_UNITARIO").AsFloat() < 0)
    Recusa("O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de desconto do item "
           "não está maior que o Total de Produtos/Serviços!",
           mtWarning);

  const std::string almoxarifado =
      ValidaAlmoxarifado(item.FieldByName("CODIGO_ALMOXARIFADO").AsFloat(), Lista().EmpresaParametros(),
                         item.FieldByName("CODIGO_MATERIAL").AsFloat());
  if (almoxarifado.empty()) Abort();
  if (data::Field* nome = item.FindField("NOME_ALMOXARIFADO")) nome->SetAsString(almoxarifado);

  // The remittance note is required when the category records returns by remittance note.
  data::Field& remessa = item.FieldByName("SEQUENCIAL_NOTA_SAIDA");
  if (vRealizaApontamentoRetornoNotaRemessa == 1) {
    if (remessa.AsFloat() == 0) {
      MessageDlg("Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de "
                 "Retorno por Nota de Remessa, portanto, torna-se obrigatório o preenchimento da Nota Remessa!",
                 mtError, {mbOK});
      Abort();
    }
  } else {
    remessa.Clear();
  }

  // The ICMS situation must exist; one that reduces the base needs the reduction rate.
  const data::Field& cst = item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA");
  if (!cst.IsNull()) {
    const auto situacao = ConsultaSQL(kSqlSituacaoIcms, {{"CST", cst.Value()}});
    if (situacao->IsEmpty()) Recusa("Código Situação Tributária ICMS inválido!", mtError);
    if (situacao->Fields(0).AsInteger() > 0 && item.FieldByName("REDUCAO_ICMS").AsFloat() == 0)
      Recusa("Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a Aliquota de "
             "Redução.",
             mtError);
  }
}

bool TF_Nota_Entrada_Detalhe_Novo::Verifica_RateioItem() {
  data::Query& item = Q_Item_Entrada;
  data::Query& nota = *MainTable;
  const auto somas = ConsultaSQL(kSqlSomaRateioItem, {{"SEQUENCIAL", Variant(SequencialNota())},
                                                      {"CODIGO_MATERIAL", item.FieldByName("CODIGO_MATERIAL").Value()},
                                                      {"CODIGO_ALMOXARIFADO", item.FieldByName("CODIGO_ALMOXARIFADO").Value()}});
  const std::string rateado = FormatFloat(kFormatoRateio, somas->FieldByName("VALOR").AsFloat());

  if (item.FieldByName("VALOR_MERCADORIA").AsFloat() == 0) {
    if (somas->FieldByName("VALOR").AsFloat() != 0)
      MessageDlg("O total do rateio custo ( " + rateado + " ) não confere com o \r\nvalor da nota ( 0,00 ) !",
                 mtWarning, {mbOK});
    return true;
  }

  const double valorTotal = item.FieldByName("VALOR_TOTAL").AsFloat();
  double base = valorTotal;
  if (nota.FieldByName("DESCONTOS").AsFloat() > 0 &&
      nota.FieldByName("TOTAL_PRODUTOS").AsFloat() + nota.FieldByName("VALOR_SERVICO").AsFloat() > 0)
    base -= item.FieldByName("DESCONTO_NOTA").AsFloat();
  double esperado = item.FieldByName("VALOR_FRETE").AsFloat() + base + item.FieldByName("DESPESAS_ACESSORIAS").AsFloat();
  if (item.FieldByName("VALOR_ICMS_ST").AsFloat() <= 0) esperado += item.FieldByName("VALOR_ICMS_ST_RETIDO").AsFloat();
  // An item without total has no expected text: its split never matches.
  const std::string esperadoTexto = valorTotal != 0 ? FormatFloat(kFormatoRateio, esperado) : std::string();

  if (esperadoTexto != rateado) {
    MessageDlg("O total do rateio custo ( " + rateado + " ) não confere com o \r\nvalor da nota ( " + esperadoTexto +
                   " ) !",
               mtWarning, {mbOK});
    return true;
  }

  const double quantidadeOs = somas->FieldByName("QUANTIDADE_OS").AsFloat();
  const double quantidade = item.FieldByName("QUANTIDADE_CONVERSAO").AsFloat();
  const Variant exigeOs = BuscaValor("korva_mat.categoria_nota_entrada", "exige_os_mnt_aplicacao_direta",
                                     "sequencial_categoria_entrada", "",
                                     nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
  if (quantidade == quantidadeOs || exigeOs.IsNullOrEmpty() || exigeOs.AsInteger() != 1 ||
      nota.FieldByName("SITUACAO").AsString() == "F")
    return true;
  MessageDlg("A quantidade ( " + FloatToStr(quantidadeOs) +
                 " ) da ordem de serviço na distribuição não confere com a \r\nquantidade do item ( " +
                 FloatToStr(quantidade) + " ) ! Por Favor verifique!",
             mtError, {mbOK});
  return false;
}

std::string TF_Nota_Entrada_Detalhe_Novo::ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa,
                                                              double codigo_material) {
  const auto estoque = ConsultaSQL(kSqlAlmoxarifadoMaterial, {{"CODIGO_EMPRESA", Variant(codigo_empresa)},
                                                              {"CODIGO_ALMOXARIFADO", Variant(codigo_almoxarifado)},
                                                              {"CODIGO_MATERIAL", Variant(codigo_material)}});
  if (estoque->IsEmpty()) {
    MessageDlg("ATENÇÃO: O almoxarifado " + FloatToStr(codigo_almoxarifado) + " não pertence a empresa " +
                   FloatToStr(codigo_empresa) + ", ou não pertence ao material " + FloatToStr(codigo_material) +
                   "! Por favor, verifique! ",
               mtError, {mbOK});
    return {};
  }
  const Variant ativo = estoque->FieldByName("ATIVO").Value();
  if (!ativo.IsNullOrEmpty() && ativo.AsString() == "0") {
    MessageDlg("Operação não permitida! Almoxarifado " + FloatToStr(codigo_almoxarifado) + " desativado para o Material " +
                   FloatToStr(codigo_material) + "! Verifique o cadastro de Materiais!",
               mtError, {mbOK});
    return {};
  }
  return estoque->FieldByName("NOME").AsString();
}

}  // namespace korva::purchasing
