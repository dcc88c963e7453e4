// The inbound-invoice browser's actions: the electronic-document manager on the note generated
// for the current invoice, and the dialog that saves the stored XML files of inbound invoices.
#include "edoc/manager/edoc_form.h"
#include "frame/korva_lookups.h"
#include "platform/base/datetime.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_exportar_xml.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

constexpr int kPaisMascaraDocumento = 5860;

}  // namespace

void TF_Nota_Entrada_Novo::BtneDocClick(TObject* /*Sender*/) {
  if (!Q_Nota_Entrada.Active() || Q_Nota_Entrada.IsEmpty() || Q_Nota_Entrada.FieldByName("ID_NOTA_FISCAL").IsNull()) {
    MessageDlg("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!", mtInformation, {mbOK});
    return;
  }
  {
    Owned<edoc::TF_eDoc> gerenciador = CreateForm<edoc::TF_eDoc>();
    gerenciador->vIdentificador = edoc::kIdentificadorNotaEntrada;
    gerenciador->gerenciarNFe(Q_Nota_Entrada.FieldByName("ID_NOTA_FISCAL").AsInteger());
  }
  Q_Nota_Entrada.Close();
  Q_Nota_Entrada.Open();
}

void TF_Nota_Entrada_Novo::cxButton2Click(TObject* /*Sender*/) {
  Owned<TF_Nota_Entrada_ExportarXml> exportar(CreateOwned<TF_Nota_Entrada_ExportarXml>(*this));
  exportar->EmpresaDaLista = &Q_Empresa;
  if (!Q_ConfigKorva.Active()) Q_ConfigKorva.Open();
  if (Q_ConfigKorva.FieldByName("CODIGO_PAIS_EMPRESA").AsInteger() == kPaisMascaraDocumento) {
    AbreParametroNotaEntrada(EmpresaParametros());
    exportar->MascaraNumeroDocumento = Q_NotaEntradaParametro.FieldByName("MASCARA_NUMERO_DOCUMENTO").AsString();
  }
  const TDateTime hoje = DateOf(DataServidor());
  exportar->DataInicialEd->SetDate(hoje);
  exportar->DataFinalEd->SetDate(hoje);
  exportar->AtualizaDados();
  exportar->lbLegendaAbertas->Font.Color = CkbAbertas->Font.Color;
  exportar->lbLegendaAdvertencias->Font.Color = CkbAdvertencia->Font.Color;
  exportar->lbLegendaDivergentes->Font.Color = CkbDivergentes->Font.Color;
  exportar->lbLegendaCanceladas->Font.Color = CkbCanceladas->Font.Color;
  exportar->lbLegendaDenegadas->Font.Color = CkbDenegadas->Font.Color;
  exportar->lbLegendaFechadas->Font.Color = CkbFechadas->Font.Color;
  exportar->ShowModal();
}

}  // namespace korva::purchasing
