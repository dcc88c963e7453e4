// The commitment term of the load lists whose notes are ticked on the load-list page: the
// document model chosen in the company's sales parameters, produced by the document-model
// printing with the load lists' numbers as its parameter.
#include "edoc/documentos/f_imprime_documento.h"
#include "edoc/manager/edoc_form.h"
#include "edoc/manager/edoc_queries_integracoes.h"
#include "frame/korva_clausula_in.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

void TF_eDoc::btnTermoCompromissoClick(TObject* /*Sender*/) {
  if (!Q_ParametrosVendas.Active()) {
    Q_ParametrosVendas.ParamByName("codigo_empresa").SetAsInteger(empresaAtiva());
    Q_ParametrosVendas.Open();
  }
  if (Q_ParametrosVendas.IsEmpty() || Q_ParametrosVendas.FieldByName("ID_DOCUMENTO_TERMO_COMPROMISSO").IsNull()) {
    MessageDlg("É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros Comerciais aba "
               "Faturamento. Verifique!",
               mtWarning, {mbOK});
    return;
  }
  const double modelo = Q_ParametrosVendas.FieldByName("ID_DOCUMENTO_TERMO_COMPROMISSO").AsFloat();
  selecionarNFe();

  data::Query romaneios;
  romaneios.SQL.SetText(kSqlRomaneiosTermoCompromisso);
  romaneios.Open();
  std::string lista;
  for (; !romaneios.Eof(); romaneios.Next())
    lista += (lista.empty() ? "" : "\r\n") + romaneios.FieldByName("SEQUENCIAL_ROMANEIO").AsString();
  if (lista.empty()) return;

  auto documento = CreateForm<TF_ImprimeDocumento>();
  F_ImprimeDocumento = documento.get();
  const TParametrosDocumento parametros = {{"SEQUENCIAL_ROMANEIO", Variant(lista)}};
  documento->ImprimeDocumentoSemTela(modelo, parametros, documento->B_Visualiza);
}

}  // namespace korva::edoc
