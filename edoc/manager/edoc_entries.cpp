// The entry methods of the manager: each shows only the page of its document kind, fills its
// list, loads the service settings and shows the form modally.
#include "edoc/manager/edoc_form.h"
#include "frame/korva_clausula_in.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

// Opens the manager form for one kind of document at a time: a note, a purchase order or a list of
// loads. Each entry leaves one tab visible, opens the query behind it, reads the company's sales
// parameters and picks the service or the printing layout before the modal call. The sales
// parameters must be opened before utilizaNFe is asked, because it only reads the query already
// open. Flags worked out for the document are set before the form is shown and cleared once it
// closes.
constexpr int kAlturaServico = 605;
constexpr int kAlturaSemServico = 607;

// A count of rows answered by one statement.
int Contagem(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& params) {
  data::Query query;
  query.SQL.SetText(sql);
  for (const auto& [name, value] : params) query.ParamByName(name).SetValue(value);
  query.Open();
  // The row is read without an emptiness test, because the statements passed here are aggregates
  // without GROUP BY, which return exactly one row. A new statement must keep to that.
  return query.Fields(0).AsInteger();
}

}  // namespace

// The button facades choose their flow from the active page and, for several kinds, from its
// TabVisible, so this choice also decides what the buttons act on.
void TF_eDoc::mostrarSomente(TTabSheet* pagina) {
  for (int i = 0; i < PageControl1->PageCount(); ++i) PageControl1->Pages(i)->TabVisible = PageControl1->Pages(i) == pagina;
  PageControl1->SetActivePage(pagina);
}

// Closes and reopens the query so that the parameters follow the active company. Without a row
// both flags become false, and no value from an earlier company survives.
void TF_eDoc::abrirParametrosVendas() {
  Q_ParametrosVendas.Close();
  Q_ParametrosVendas.ParamByName("codigo_empresa").SetAsInteger(empresaAtiva());
  Q_ParametrosVendas.Open();
  utilizaSistemaMonitoramento =
      !Q_ParametrosVendas.IsEmpty() && Q_ParametrosVendas.FieldByName("UTILIZA_MONITORAMENTO_VIAGEM").AsInteger() == 1;
  utilizaIntegracaoSafeTrace =
      !Q_ParametrosVendas.IsEmpty() && Q_ParametrosVendas.FieldByName("INTEGRA_SAFE_TRACE").AsInteger() == 1;
}

bool TF_eDoc::utilizaNFe() {
  return !Q_ParametrosVendas.IsEmpty() && Q_ParametrosVendas.FieldByName("UTILIZA_NFE").AsInteger() == 1;
}

// A company that does not work with the service prints and cancels its notes from the printing
// panel.
void TF_eDoc::layoutImpressao() {
  // Panel1 is hidden but keeps its Height, which is then taken off the form: with a panel 100 high
  // the form would be 607 - 100 = 507.
  Panel1->Visible = false;
  pnlVerificaCertificado->Visible = false;
  Pnl_Impressao->Visible = true;
  Height = kAlturaSemServico - Panel1->Height;
  BtnCancelaFormulario->Enabled = false;
}

void TF_eDoc::layoutServico(int altura) {
  pnlVerificaCertificado->Visible = true;
  ConfigurarParametrosEDoc(Variant::Null());
  VerificaVencimentoCertificado("nfe");
  // The contingency reasons are loaded only when there is a parameter row to read them from.
  if (!Q_Parametros.IsEmpty())
    carregarMotivosContingencia(Q_Parametros.FieldByName("edoc_motivos_contingencia").AsString());
  Panel1->Visible = true;
  Pnl_Impressao->Visible = false;
  Height = altura;
}

// Serves all three entries, each of which opens its own list, so every query is tested for being
// open before its fields are touched.
void TF_eDoc::aplicarFormatos() {
  if (Q_NFe.Active()) Q_NFe.FieldByName("VALOR_TOTAL").DisplayFormat = "#,0.00";
  if (Q_OrdemCompra.Active()) Q_OrdemCompra.FieldByName("VALOR_TOTAL").DisplayFormat = "#,0.00";
  if (Q_Romaneio.Active()) {
    Q_Romaneio.FieldByName("VALOR_TOTAL").DisplayFormat = "#,0.00";
    Q_Romaneio.FieldByName("PESO_BRUTO").DisplayFormat = "#,0.000";
    if (!Q_Romaneio.IsEmpty()) {
      Q_Romaneio.First();
      // The first load becomes the selected one, and gerenciarRomaneio passes it on to the MDF-e
      // lookup. An empty list leaves the earlier value in place, so it must be used only after
      // testing that the list has rows.
      v_sequencial_romaneio_selecionado = Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsInteger();
    }
  }
}

// Returns the note's id and situation as Q_NFe holds them after the form closes, or a default TNFe
// when there was nothing to show.
TNFe TF_eDoc::gerenciarNFe(int id_nota_fiscal) {
  TNFe resultado;
  mostrarSomente(TabSheetNFe);
  Panel4->Visible = false;
  btnExportaRomaneioExcel->Visible = false;
  btnComprovante->Visible = true;
  Q_NFe.Close();
  Q_NFe.ParamByName("id_nota_fiscal").SetAsInteger(id_nota_fiscal);
  Q_NFe.Open();
  aplicarFormatos();
  if (vIdentificador == kIdentificadorNotaEntrada) {
    Q_NotasDestinadas.Close();
    Q_NotasDestinadas.ParamByName("id_nota_fiscal").SetAsInteger(id_nota_fiscal);
    Q_NotasDestinadas.Open();
    Q_NotasDestinadas.FieldByName("VALOR_TOTAL").DisplayFormat = "#,0.00";
  }
  abrirParametrosVendas();
  // Called after ShowModal, not before, so the caller gets what the query holds once the user has
  // finished.
  auto responder = [&] {
    resultado.id_nota = Q_NFe.FieldByName("ID_NOTA_FISCAL").AsInteger();
    resultado.situacao = Q_NFe.FieldByName("SITUACAO").AsString();
    resultado.descricao_situacao = Q_NFe.FieldByName("SITUACAO_NOTA").AsString();
  };

  // Active comes first because this query is opened only for an inbound note. The identifier is
  // tested again because the query may still be open from an earlier call for another kind of
  // note.
  const bool recebido = Q_NotasDestinadas.Active() && !Q_NotasDestinadas.IsEmpty() &&
                        Q_NotasDestinadas.FieldByName("IMPORTADA").AsInteger() == 1 &&
                        vIdentificador == kIdentificadorNotaEntrada;
  if (recebido) {
    // The received document: only preview, print and XML export of the service's copy.
    TabSheetNFe->TabVisible = false;
    TabSheetDFe->TabVisible = true;
    PageControl1->SetActivePage(TabSheetDFe);
    comboModo->Enabled = false;
    Panel1->Visible = true;
    pnlVerificaCertificado->Visible = false;
    Pnl_Impressao->Visible = false;
    GroupCancelamento->Visible = false;
    GroupBoxEdoc->Visible = false;
    LblOperacoes->Visible = false;
    LblExtras->Visible = false;
    // Goes through the controls Panel1 lists and touches only the buttons, so labels and boxes
    // have to be hidden one by one above.
    for (TControl* control : Panel1->ControlList())
      if (dynamic_cast<TButton*>(control) != nullptr)
        control->Visible = control == btnPreview || control == btnImprime || control == btnExporta;
    const std::string especie = UpperCase(Q_NotasDestinadas.FieldByName("ESPECIE").AsString());
    if (especie == "NFE") {
      LblDanfeDacte->Caption = "DANFE";
      TabSheetDFe->Caption = " NFe ";
    } else if (especie == "CTE") {
      LblDanfeDacte->Caption = "DACTE";
      TabSheetDFe->Caption = " CTe ";
    }
    // The print label and the three buttons on one row, as the panel is drawn in this mode.
    int esquerda = 8;
    // Each step moves on by the width plus 4: the label starts at 8, print at 8 + 48 + 4 = 60,
    // preview at 160 and export at 260.
    for (TControl* control : std::initializer_list<TControl*>{LblDanfeDacte, btnImprime, btnPreview, btnExporta}) {
      control->Left = esquerda;
      control->Top = 8;
      control->Width = control == LblDanfeDacte ? 48 : 96;
      control->Height = 25;
      esquerda += control->Width + 4;
    }
    if (utilizaNFe()) {
      ConfigurarParametrosEDoc(Variant::Null());
      Pnl_Impressao->Visible = false;
      Height = 531;
    }
    GroupBoxEdoc->Visible = false;
    ShowModal();
    responder();
  } else if (!Q_NFe.IsEmpty()) {
    GroupCancelamento->Visible = Q_NFe.FieldByName("SITUACAO").AsString() == "C";
    if (!utilizaNFe()) {
      layoutImpressao();
    } else {
      layoutServico(kAlturaServico);
    }
    V_ExistGuiaRecolhimento = false;
    // Only a note of origin "FE" is traced to a cattle purchase order, through its settlement. The
    // first order found is the one checked; with none, the flag stays false.
    if (Q_NFe.FieldByName("ORIGEM").AsString() == "FE") {
      data::Query ordem;
      ordem.SQL.SetText(
          "SELECT a.id_ordem_compra_gado FROM korva_pec.acerto_nota_fiscal an, korva_pec.acerto a "
          "WHERE a.sequencial_acerto = an.sequencial_acerto AND an.sequencial_nota_entrada = :sequencial_nota");
      ordem.ParamByName("sequencial_nota").SetValue(Q_NFe.FieldByName("SEQUENCIAL_NOTA").Value());
      ordem.Open();
      if (!ordem.IsEmpty())
        V_ExistGuiaRecolhimento = guiaRecolhimentoInformada(ordem.Fields(0).AsInteger(), empresaAtiva());
    }
    ShowModal();
    responder();
  } else {
    MessageDlg(kNenhumDocumento, mtWarning, {mbOK});
  }
  V_ExistGuiaRecolhimento = false;
  return resultado;
}

// Both conditions must hold: the company's parameter is 1 and the order has a guide number. A
// company without a parameter row yields 0 through the outer NVL, and the second query is then not
// run.
bool TF_eDoc::guiaRecolhimentoInformada(int ordem, int empresa) {
  const int informar = Contagem(
      "SELECT NVL(MAX(NVL(informar_guia_recolhimento, 0)), 0) FROM korva_pec.parametro_ordem_compra_gado "
      "WHERE codigo_empresa = :codigo_empresa",
      {{"codigo_empresa", Variant(empresa)}});
  if (informar != 1) return false;
  // COUNT of a column skips nulls, so two guide rows of which one has no number count as 1, and
  // rows without numbers alone give false.
  return Contagem(
             "SELECT COUNT(numero_guia) FROM korva_pec.ordem_compra_guia_rec_icms "
             "WHERE id_ordem_compra_gado = :id_ordem_compra_gado",
             {{"id_ordem_compra_gado", Variant(ordem)}}) > 0;
}

// True when at least one slaughter lot of the order belongs to a closed assessment of the same
// slaughter date. The joins may repeat rows, which does no harm since only a count above zero
// matters. A null situacao fails the comparison with 'A', so such a row is not counted.
bool TF_eDoc::abateApuracaoFechada(int ordem) {
  return Contagem(
             "SELECT COUNT(*) FROM korva_pec.acerto a, korva_pec.acerto_lote al, korva_pec.lote_abate la, "
             "korva_pcp.sigsif_apuracao_abate_lote sl, korva_pcp.sigsif_apuracao_abate s "
             "WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado AND al.sequencial_acerto = a.sequencial_acerto "
             "AND la.id_lote_abate = al.id_lote_abate AND sl.id_lote_abate = la.id_lote_abate "
             "AND s.id_sigsif_apuracao_abate = sl.id_sigsif_apuracao_abate AND s.data_abate = la.data_abate "
             "AND s.fechamento_data IS NOT NULL AND s.situacao <> 'A'",
             {{"id_ordem_compra_gado", Variant(ordem)}}) > 0;
}

void TF_eDoc::gerenciarOrdemCompra(int id_ordem_compra) {
  mostrarSomente(TabSheetOrdemCompra);
  btnExportaRomaneioExcel->Visible = false;
  btnComprovante->Visible = false;
  DBTVOrdemCompra->ColumnByFieldName("ID_NOTA_FISCAL")->Visible = false;
  Q_OrdemCompra.Close();
  Q_OrdemCompra.ParamByName("id_ordem_compra_gado").SetAsInteger(id_ordem_compra);
  Q_OrdemCompra.Open();
  aplicarFormatos();
  Panel4->Visible = true;
  // Both flags are cleared before the emptiness test, so an order without documents does not
  // inherit the answers of the previous one.
  V_ValidaSigSifApuracaoFechamentoAbate = false;
  V_ExistGuiaRecolhimento = false;
  if (!Q_OrdemCompra.IsEmpty()) {
    abrirParametrosVendas();
    layoutServico(kAlturaServico);
    V_ValidaSigSifApuracaoFechamentoAbate = abateApuracaoFechada(id_ordem_compra);
    V_ExistGuiaRecolhimento = guiaRecolhimentoInformada(id_ordem_compra, empresaAtiva());
    ShowModal();
  } else {
    MessageDlg(kNenhumDocumento, mtWarning, {mbOK});
  }
  V_ValidaSigSifApuracaoFechamentoAbate = false;
  V_ExistGuiaRecolhimento = false;
}

// An empty list ends here without the form or a message. The load clause is cleared on both ways
// out, after the form closes and before an exception is passed on, so that it does not carry over
// to a later call.
void TF_eDoc::gerenciarRomaneio() {
  try {
    mostrarSomente(TabSheetRomaneio);
    btnExportaRomaneioExcel->Visible = true;
    btnComprovante->Visible = true;
    Q_Romaneio.Close();
    Q_Romaneio.Open();
    aplicarFormatos();
    Panel4->Visible = true;
    abrirParametrosVendas();
    if (!Q_Romaneio.IsEmpty()) {
      if (!utilizaNFe()) {
        layoutImpressao();
      } else {
        layoutServico(600);
      }
      // The manifests of the first load list are offered beside it, where the page is attached.
      if (fluxosMDFe.selecionar) verificaMDFeViagem(v_sequencial_romaneio_selecionado, 0);
      ShowModal();
    }
  } catch (...) {
    LimpaClausulaIn(kClausulaRomaneios);
    throw;
  }
  LimpaClausulaIn(kClausulaRomaneios);
}

void TF_eDoc::dadosCancelamento(const std::string& justificativa, const std::string& motivo, bool cancelamento_nota,
                                int sequencial_pedido_destino, int id_recepcao_produto, int reimprime) {
  // Replaces the whole record, so nothing from an earlier cancellation remains. The values are
  // matched by position and must keep the order of the members of TDadosCancelamento.
  cancelamento = TDadosCancelamento{justificativa, motivo, cancelamento_nota, sequencial_pedido_destino,
                                    id_recepcao_produto, reimprime};
}

}  // namespace korva::edoc
