// The printing panel of a company that does not issue electronic notes: its notes are printed
// on pre-printed paper forms with the layout of their order category ("Imprime"), and printed
// notes are cancelled ("Integral", "Formulário") through the cancellation dialog and the
// database's note cancellation.
#include <memory>
#include <vector>

#include "edoc/dialogs/f_edoc_cancelamento.h"
#include "edoc/dialogs/f_edoc_valida_numero_nota.h"
#include "edoc/layout_nota/f_layout_nota_fiscal.h"
#include "edoc/lifecycle/nfe_situacao.h"
#include "edoc/manager/edoc_form.h"
#include "edoc/manager/edoc_queries_impressao.h"
#include "frame/korva_lookups.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/data/transaction.h"
#include "platform/print/document_delivery.h"
#include "platform/print/report_template.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

constexpr int kMaximoNotasImpressao = 50;
constexpr int kPaisSemControle = 5860;
// The paper form of the notes: "Custom", 18 by 18 centimetres.
constexpr const char* kFormularioNota = "Custom";
constexpr int kLadoFormularioCm = 18;

void Aviso(const std::string& texto) {
  MessageDlg(texto, mtWarning, {mbOK});
  Abort();
}

}  // namespace

void TF_eDoc::construirImpressaoFormulario() {
  Q_NotaFiscal.SQL.SetText(kSqlNotaFiscalFormulario);
  Q_NotaFiscal.AfterScroll = [this](data::DataSet&) { Q_NotaFiscalAfterScroll(); };
  Q_ItemNota.SQL.SetText(kSqlItemNotaFormulario);
  ppQ_Reports.Name = "ppQ_Reports";
  ppQ_Reports.SQL.SetText(kSqlReportsLayoutNotaFiscal);
  DS_NotaFiscal.SetDataSet(&Q_NotaFiscal);
  DS_ItemNota.SetDataSet(&Q_ItemNota);
}

void TF_eDoc::Q_NotaFiscalAfterScroll() {
  Q_ItemNota.Close();
  if (Q_NotaFiscal.IsEmpty()) return;
  Q_ItemNota.ParamByName("id_nota_fiscal").SetValue(Q_NotaFiscal.FieldByName("ID_NOTA_FISCAL").Value());
  Q_ItemNota.Open();
}

void TF_eDoc::AtribuiPropriedadesImpressora() {
  TF_LayoutNotaFiscal::SetCustomForm(kFormularioNota, kLadoFormularioCm, kLadoFormularioCm);
}

void TF_eDoc::CriaNovoReport() {
  CurrentReport = std::make_unique<print::Report>();
  impressoraReport_.clear();
  if (Q_UsuarioPreferencias.Active() && !Q_UsuarioPreferencias.IsEmpty())
    impressoraReport_ = Trim(Q_UsuarioPreferencias.FieldByName("IMPRESSORA").AsString());
}

void TF_eDoc::btnImprimeNotaClick(TObject* /*Sender*/) {
  data::Query& selecao = selecionarNFe();
  try {
    if (selecao.IsEmpty()) Aviso("Atenção! Selecione uma nota para prosseguir! ");
    if (selecao.RecordCount() > kMaximoNotasImpressao) Aviso("Atenção! Envio não permitido, selecione no máximo 50 Notas");
    for (selecao.First(); !selecao.Eof(); selecao.Next())
      if (selecao.FieldByName("SITUACAO").AsString() != "D")
        Aviso("Atenção! Somente é permitido imprimir Notas em Digitação!");
    AtribuiPropriedadesImpressora();
    {
      Owned<TF_eDocValidaNumeroNota> confirmacao(CreateOwned<TF_eDocValidaNumeroNota>(*this));
      selecao.First();
      confirmacao->v_numero_nota = selecao.FieldByName("NUMERO_DOCUMENTO").AsFloat();
      if (confirmacao->ShowModal() != mrOk) Abort();
    }
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
      const double id = selecao.FieldByName("ID_NOTA_FISCAL").AsFloat();
      CriaNovoReport();
      Q_NotaFiscal.Close();
      Q_NotaFiscal.ParamByName("id_nota_fiscal").SetAsFloat(id);
      Q_NotaFiscal.Open();
      // The stored layouts reach the note and its items by these pipelines' user names.
      const std::vector<print::TemplatePipeline> pipelines = {{"RBpp_NotaFiscal", "RBpp_NotaFiscal", &Q_NotaFiscal},
                                                              {"RBpp_ItemNota", "RBpp_ItemNota", &Q_ItemNota}};
      if (Q_NotaFiscal.IsEmpty() || Q_NotaFiscal.FieldByName("ID_LAYOUT_NOTA_FISCAL").AsInteger() <= 0) {
        MessageDlg("Layout não cadastrado na Categoria " +
                       (Q_NotaFiscal.IsEmpty() ? std::string() : Q_NotaFiscal.FieldByName("DESC_CATEGORIA").AsString()) +
                       "! Por favor, verifique!",
                   mtError, {mbOK});
        Abort();
      }
      ppQ_Reports.Close();
      ppQ_Reports.ParamByName("ID_LAYOUT_NOTA_FISCAL").SetValue(Q_NotaFiscal.FieldByName("ID_LAYOUT_NOTA_FISCAL").Value());
      ppQ_Reports.Open();
      if (ppQ_Reports.IsEmpty())
        throw Exception("Layout " + Q_NotaFiscal.FieldByName("ID_LAYOUT_NOTA_FISCAL").AsString() +
                        " da Categoria " + Q_NotaFiscal.FieldByName("DESC_CATEGORIA").AsString() + " não encontrado.");
      print::LoadReportTemplate(ppQ_Reports.FieldByName("DESCRICAO").AsString(),
                                ppQ_Reports.FieldByName("LAYOUT").AsString(), pipelines, *CurrentReport);
      print::PrintReport(*CurrentReport, impressoraReport_);
      setarSituacaoNFeImpressa(id);
    }
  } catch (const EAbort&) {
    // The warnings and the layout error have been shown.
  } catch (const Exception& erro) {
    // Printed notes stay printed; the user learns where the print stopped.
    exibirLog("", clRed);
    exibirLog(erro.what(), clRed);
  }
  remarcarSelecaoNFe(selecao);
}

void TF_eDoc::setarSituacaoNFeImpressa(double id) {
  try {
    data::Query nota;
    nota.SQL.SetText("UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = :id_nota_fiscal");
    nota.ParamByName("id_nota_fiscal").SetAsFloat(id);
    data::Transaction transacao(data::DatabaseByName("Data_Base"));
    nota.ExecSQL();
    transacao.Commit();
  } catch (const Exception& erro) {
    throw Exception(std::string("Problemas ao setar a situação da Nota para Impressa! \r") + erro.what());
  }
}

void TF_eDoc::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException) {
  BtnCancelaIntegral->Enabled = habilitar;
  btnComprovantePy->Enabled = habilitar || habilitarCasoException;
  btnDocumentosPy->Enabled = habilitar || habilitarCasoException;
  BtnCancelaFormulario->Enabled = habilitar && PageControl1->ActivePage() == TabSheetRomaneio;
}

void TF_eDoc::BtnCancelaIntegralClick(TObject* /*Sender*/) { cancelarImpressao(0); }

void TF_eDoc::BtnCancelaFormularioClick(TObject* /*Sender*/) { cancelarImpressao(1); }

void TF_eDoc::cancelarImpressao(int reimprime) {
  data::Query& selecao = selecionarNFe();
  try {
    verificaSelecaoCancelamento(selecao);
    if (MessageDlg("Deseja realmente Cancelar esta(s) Nota(s)?", mtConfirmation, mbYesNo) == mrYes) {
      try {
        Owned<TF_eDocCancelamento> dialogo(CreateOwned<TF_eDocCancelamento>(*this));
        dialogo->imprime = reimprime;
        cancelamento.justificativa.clear();
        cancelamento.cancelamento_nota = false;
        habilitaControlesImpressao(false, false);
        gerenciaCancelamento(selecao);
        dialogo.reset();
        if (cancelamento.cancelamento_nota && TabSheetNFe->TabVisible) {
          GroupCancelamento->Visible = true;
          GroupCancelamento->Height = 50;
          PnlProtocolo->Visible = false;
        }
      } catch (const EAbort&) {
        throw;
      } catch (const Exception& erro) {
        remarcarSelecaoNFe(selecao);
        exibirLog("", clRed);
        exibirLog(erro.what(), clRed);
      }
    }
  } catch (const EAbort&) {
    // The selection check has shown why.
  }
  habilitaControlesImpressao(true, false);
}

void TF_eDoc::cancelarNotaFormulario(double idNota) {
  const TDadosCancelamentoNota nota = dadosCancelamentoNota(idNota);
  if (nota.situacao != "A") {
    MessageDlg("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!", mtWarning,
               {mbOK});
    return;
  }
  vRetornoCancelamento.clear();
  data::Database& database = data::DatabaseByName("Data_Base");
  try {
    if (!cancelamento.cancelamento_nota) return;
    data::Transaction transacao(database);
    registrarCancelamentoNFe(idNota, nota.data_cancelamento_nfe);
    transacao.Commit();
  } catch (const Exception& erro) {
    const Variant pais = ValorConfig("CODIGO_PAIS_EMPRESA");
    if (pais.IsNullOrEmpty() || pais.AsInteger() != kPaisSemControle)
      MessageDlg("Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada em vermelho no campo "
                 "\"\"Progresso\"\" !",
                 mtError, {mbOK});
    throw Exception(erro.what());
  }
}

}  // namespace korva::edoc
