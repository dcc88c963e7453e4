// The manual-invoice item's export page: which references it shows for the note's category, the
// references to inbound notes and to remittance notes written through their editors, and the
// check that the referenced quantities add up to the item's quantity.
#include <string>

#include "frame/korva_lookups.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item_exportacao.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "sales/orders/pedido_consultas.h"

namespace korva::invoicing {

namespace {

using sales::AbreConsulta;

constexpr const char* kExigeRE =
    "Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!";
constexpr const char* kQuantidadePositiva = "Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!";

// Null and empty both count as 0, so a switch never filled in reads as off.
int Inteiro(const Variant& valor) { return valor.IsNullOrEmpty() ? 0 : valor.AsInteger(); }

// The detail query is keyed by the item, so it is closed, given the item's key and opened again.
// Callers use it after each editor returns, which makes the grid show what was just written or
// removed.
void Reabre(data::Query& referencias, const Variant& item) {
  referencias.Close();
  referencias.ParamByName("SEQUENCIAL_ITEM_NOTA_SERVICO").SetValue(item);
  referencias.Open();
}

}  // namespace

// Decides the visibility of three levels in turn: the export page itself, the page control inside
// it, and the two reference tabs. ValidaQuantidadeExportada later reads the first two levels back,
// so hiding either one here also switches off the quantity check.
void TF_Nota_Avulsa_Detalhe_Item::ConfiguraAbaExportacao() {
  if (Inteiro(ValorConfig("UTILIZA_EXPORTACAO")) != 0) {
    TabSheetExport->TabVisible = false;
    return;
  }
  // The category comes from the note's header, not from the item, so all items of one note show
  // the same tabs.
  const auto categoria = AbreConsulta(
      "SELECT /*PRG# 4489*/ SUB_OPERACAO, VENDA_EXPORTACAO_INDIRETA, VENDA_EXPORTACAO_LOTE "
      "FROM korva_ven.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO",
      {{"SEQUENCIAL_CATEGORIA_PEDIDO", nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()}});
  // An unknown category is treated like one of another kind: any SUB_OPERACAO but "EXP" hides the
  // page.
  if (categoria->IsEmpty() || categoria->FieldByName("SUB_OPERACAO").AsString() != "EXP") {
    TabSheetExport->TabVisible = false;
    return;
  }
  TabSheetExport->TabVisible = true;
  // Each switch counts as on only when it is exactly 1; null, empty and other numbers are off.
  const bool indireta = Inteiro(categoria->FieldByName("VENDA_EXPORTACAO_INDIRETA").Value()) == 1;
  const bool lote = Inteiro(categoria->FieldByName("VENDA_EXPORTACAO_LOTE").Value()) == 1;
  // Without either switch only the drawback number is kept.
  pgExportacao->Visible = indireta || lote;
  if (!pgExportacao->Visible) return;
  // Both tabs are hidden before the switches are applied, so a tab shown for an earlier category
  // does not linger.
  tbNotaEntrada->TabVisible = false;
  tbNotaSaidaRef->TabVisible = false;
  const Variant chave = item().FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value();
  if (indireta) {
    tbNotaEntrada->TabVisible = true;
    Reabre(Q_ItemExportacao, chave);
    pgExportacao->SetActivePage(tbNotaEntrada);
  }
  if (lote) {
    tbNotaSaidaRef->TabVisible = true;
    Reabre(Q_ItemExportacaoSaida, chave);
    // With both switches on, the inbound tab stays in front. With only VENDA_EXPORTACAO_LOTE at 1,
    // the remittance tab is activated instead of a hidden one.
    if (!indireta) pgExportacao->SetActivePage(tbNotaSaidaRef);
  }
}

// Only the query of the tab now in front is read again; the other waits until its own tab is
// chosen.
void TF_Nota_Avulsa_Detalhe_Item::pgExportacaoChange(TObject* /*Sender*/) {
  const Variant chave = item().FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value();
  if (pgExportacao->ActivePage() == tbNotaEntrada) Reabre(Q_ItemExportacao, chave);
  if (pgExportacao->ActivePage() == tbNotaSaidaRef) Reabre(Q_ItemExportacaoSaida, chave);
}

void TF_Nota_Avulsa_Detalhe_Item::btnincluiNEEXPClick(TObject* /*Sender*/) {
  // This comes before the editor because the new reference copies the item's key in AfterInsert,
  // set up in ligarExportacao.
  GravaItemAntes();
  exportacao_->NovoRegistro(Q_ItemExportacao);
  Reabre(Q_ItemExportacao, item().FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value());
}

void TF_Nota_Avulsa_Detalhe_Item::btnAlteraItemExpClick(TObject* /*Sender*/) {
  GravaItemAntes();
  // With no current reference there is nothing to open in the editor.
  if (Q_ItemExportacao.IsEmpty()) return;
  exportacao_->AlteraRegistro(Q_ItemExportacao);
  Reabre(Q_ItemExportacao, item().FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value());
}

void TF_Nota_Avulsa_Detalhe_Item::btnexcluiItemExpClick(TObject* /*Sender*/) {
  GravaItemAntes();
  if (Q_ItemExportacao.IsEmpty()) return;
  exportacao_->ExcluiRegistro(Q_ItemExportacao, true, 0);
  Reabre(Q_ItemExportacao, item().FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value());
}

// Works like btnincluiNEEXPClick, but with the remittance editor and its own query; the two must
// stay paired.
void TF_Nota_Avulsa_Detalhe_Item::btnAddNFRemessaLoteClick(TObject* /*Sender*/) {
  GravaItemAntes();
  remessa_->NovoRegistro(Q_ItemExportacaoSaida);
  Reabre(Q_ItemExportacaoSaida, item().FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value());
}

// Also runs on a double click in the grid, where the empty check covers a grid without rows.
void TF_Nota_Avulsa_Detalhe_Item::btnAlterarSaidaRefClick(TObject* /*Sender*/) {
  GravaItemAntes();
  if (Q_ItemExportacaoSaida.IsEmpty()) return;
  remessa_->AlteraRegistro(Q_ItemExportacaoSaida);
  Reabre(Q_ItemExportacaoSaida, item().FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value());
}

void TF_Nota_Avulsa_Detalhe_Item::btnExcluirRemessaLoteClick(TObject* /*Sender*/) {
  GravaItemAntes();
  if (Q_ItemExportacaoSaida.IsEmpty()) return;
  remessa_->ExcluiRegistro(Q_ItemExportacaoSaida, true, 0);
  Reabre(Q_ItemExportacaoSaida, item().FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value());
}

// Compares the sum of the item's references with the item's own quantity and aborts on a
// difference, so a caller that gets control back may go on. It reads the sum from the database,
// which means only posted references count.
void TF_Nota_Avulsa_Detalhe_Item::ValidaQuantidadeExportada() {
  if (!TabSheetExport->TabVisible || !pgExportacao->Visible) return;
  // An item measured in "KG" is checked against its weight, since that is the figure its
  // references add up to; other units use QUANTIDADE.
  const bool quilo = texto("CODIGO_UNIDADE_MEDIDA") == "KG";
  const data::Field& quantidade = item().FieldByName(quilo ? "PESO" : "QUANTIDADE");
  // SUM over no rows gives null, which NVL turns into 0. Item quantity 10 with references of 4 and
  // 3.5 gives TOTAL_ITEM 7.5 and TOTAL_EXPORTADO -2.5, reported as "menor". With no references the
  // difference is -10, so it is refused too.
  const auto totais = AbreConsulta(
      "SELECT /*PRG# 4489*/ NVL(ROUND(SUM(QUANTIDADE_EXPORTADA), 3), 0) TOTAL_ITEM, "
      "NVL(ROUND(SUM(QUANTIDADE_EXPORTADA), 3), 0) - :QUANTIDADE TOTAL_EXPORTADO "
      "FROM korva_mat.ITEM_NOTA_EXPORTACAO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO",
      {{"QUANTIDADE", Variant(quantidade.AsFloat())},
       {"SEQUENCIAL_ITEM_NOTA_SERVICO", item().FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value()}});
  const double totalItem = totais->FieldByName("TOTAL_ITEM").AsFloat();
  const double totalExportado = totais->FieldByName("TOTAL_EXPORTADO").AsFloat();
  if (totalExportado == 0) return;
  const std::string comparacao = totalExportado > 0 ? "maior" : "menor";
  MessageDlg("Atenção! Na aba exportação, a quantidade informada que será exportada está " + comparacao +
                 " que a quantidade do item da Nota! Quantidade exportada:" + FloatToStr(totalItem) +
                 ", Quantidade do item:" + quantidade.DisplayText() + ".  Por Favor verifique!",
             mtError, {mbOK});
  Abort();
}

void TF_Nota_Avulsa_Detalhe_Item::ligarExportacao() {
  pgExportacao->OnChange = [this](TObject* sender) { pgExportacaoChange(sender); };
  btnincluiNEEXP->OnClick = [this](TObject* sender) { btnincluiNEEXPClick(sender); };
  btnAlteraItemExp->OnClick = [this](TObject* sender) { btnAlteraItemExpClick(sender); };
  btnexcluiItemExp->OnClick = [this](TObject* sender) { btnexcluiItemExpClick(sender); };
  btnAddNFRemessaLote->OnClick = [this](TObject* sender) { btnAddNFRemessaLoteClick(sender); };
  btnAlterarSaidaRef->OnClick = [this](TObject* sender) { btnAlterarSaidaRefClick(sender); };
  grdNotaSaida->OnDblClick = [this](TObject* sender) { btnAlterarSaidaRefClick(sender); };
  btnExcluirRemessaLote->OnClick = [this](TObject* sender) { btnExcluirRemessaLoteClick(sender); };

  // A new reference points to the item and the material of its product.
  const auto novaReferencia = [this](data::DataSet& referencia) {
    // The key is drawn from the sequence at insert time, so the row already has it when the editor
    // shows it.
    referencia.FieldByName("ID_ITEM_NOTA_EXPORTACAO").SetAsFloat(ProximoValorSequencia("korva_mat.sq_item_nota_exportacao"));
    referencia.FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").SetValue(item().FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value());
    referencia.FieldByName("CODIGO_MATERIAL")
        .SetValue(BuscaValor("korva_ven.PRODUTO", "CODIGO_MATERIAL", "CODIGO_PRODUTO", "",
                             CodigoProduto()));
  };
  Q_ItemExportacao.AfterInsert = novaReferencia;
  Q_ItemExportacaoSaida.AfterInsert = novaReferencia;

  // Abort inside BeforePost keeps the row from being posted and leaves it in edit, so the user can
  // correct it. The focus moves to the edit at fault only if it can take it.
  Q_ItemExportacao.BeforePost = [this](data::DataSet& referencia) {
    if (referencia.FieldByName("NUMERO_RE").AsString().empty()) {
      MessageDlg(kExigeRE, mtError, {mbOK});
      if (exportacao_->DBEditRE->CanFocus()) exportacao_->DBEditRE->SetFocus();
      Abort();
    }
    if (referencia.FieldByName("QUANTIDADE_EXPORTADA").AsFloat() <= 0) {
      MessageDlg(kQuantidadePositiva, mtError, {mbOK});
      if (exportacao_->DBEditqtd->CanFocus()) exportacao_->DBEditqtd->SetFocus();
      Abort();
    }
  };
  Q_ItemExportacaoSaida.BeforePost = [](data::DataSet& referencia) {
    if (referencia.FieldByName("NUMERO_RE").AsString().empty()) {
      MessageDlg(kExigeRE, mtError, {mbOK});
      Abort();
    }
    const double exportada = referencia.FieldByName("QUANTIDADE_EXPORTADA").AsFloat();
    if (exportada <= 0) {
      MessageDlg(kQuantidadePositiva, mtError, {mbOK});
      Abort();
    }
    // Equal quantities pass: from a lot of 100, exporting 100 is accepted and 100.5 is refused.
    if (referencia.FieldByName("QUANTIDADE_LOTE").AsFloat() < exportada) {
      MessageDlg(
          "Atenção! A quantidade exportada não poderá ser maior que a quantidade disponível no lote! Por favor "
          "verifique!",
          mtError, {mbOK});
      Abort();
    }
  };
  const auto formatos = [](data::DataSet& referencia) {
    for (const char* campo : {"QUANTIDADE_EXPORTADA", "QUANTIDADE"})
      referencia.FieldByName(campo).DisplayFormat = "###,###0.000";
  };
  // The formats are set on every open because Reabre closes and opens these queries again and
  // again.
  Q_ItemExportacao.AfterOpen = formatos;
  Q_ItemExportacaoSaida.AfterOpen = formatos;
}

}  // namespace korva::invoicing
