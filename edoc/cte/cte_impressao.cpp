// Printing and preview of the selected CT-e: the service prints the DACTE of authorised,
// cancelled and contingency CT-e on its printer or hands its PDF; the others are previewed as
// the manager's conference printouts (the DACTE for checking, or the printout of a manual CT-e).
#include "edoc/cte/cte_requisicoes.h"
#include "edoc/cte/gerenciador_cte.h"
#include "edoc/manager/edoc_form.h"
#include "frame/files/pdf_files.h"
#include "frame/files/shell_files.h"
#include "frame/korva_clausula_in.h"
#include "frame/print_forms/preview.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/os/folders.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

void Selecionados(data::Query& selecao) {
  if (!selecao.IsEmpty()) return;
  MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK});
  Abort();
}

}  // namespace

void TGerenciadorCTe::imprimeCTe() {
  TBotoesEdocDesabilitados botoes(form);
  data::Query& selecao = selecionarCTe();
  Selecionados(selecao);
  std::string pulados;
  bool impresso = false;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const std::string situacao = selecao.FieldByName("SITUACAO").AsString();
    if (situacao == "A" || situacao == "C" || selecao.FieldByName("FORMA_EMISSAO").AsInteger() != 1) {
      // The service prints the DACTE on its own default printer.
      form.edoc.validaException(form.edoc.Get(
          form.edoc.ServerURL() + "/ManagerAPIWeb/cte/imprime?ChaveNota=" +
          chaveCTeSegura(selecao.FieldByName("CHAVE_ACESSO").AsString()) +
          "&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1"));
      impresso = true;
    } else {
      pulados += (pulados.empty() ? "" : ", ") + selecao.FieldByName("NUMERO_DOCUMENTO").AsString();
    }
  }
  const std::string recusados =
      "Os Documentos " + pulados + " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!";
  if (!impresso)
    MessageDlg(recusados, mtWarning, {mbOK});
  else if (!pulados.empty())
    MessageDlg(recusados + "\rOS outros Documentos Selecionados foram impressos!", mtWarning, {mbOK});
  else
    MessageDlg("Documentos impressos na impressora padrão!", mtInformation, {mbOK});
}

void TGerenciadorCTe::previewCTe() {
  LimpaClausulaIn(kClausulaCTeConferencia);
  LimpaClausulaIn(kClausulaCTeManual);
  dacteConferencia.contadorPaginas = 0;
  {
    TBotoesEdocDesabilitados botoes(form);
    try {
      data::Query& selecao = selecionarCTe();
      Selecionados(selecao);
      StringList arquivos;
      for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const std::string situacao = selecao.FieldByName("SITUACAO").AsString();
        if (situacao == "A" || situacao == "C" || selecao.FieldByName("FORMA_EMISSAO").AsInteger() == 5) {
          const std::string chave = chaveCTeSegura(selecao.FieldByName("CHAVE_ACESSO").AsString());
          const std::string endereco =
              Trim(form.edoc.Get(form.edoc.ServerURL() + "/ManagerAPIWeb/cte/imprime?ChaveNota=" + chave + "&url=1"));
          // Each fetch gets a file of its own, so that another preview running at the same time
          // does not rewrite the file this one is about to merge.
          const std::string arquivo = os::UniqueTempFileName(chave + "-", ".pdf");
          form.edoc.Download(endereco, arquivo);
          arquivos.Add(arquivo);
        } else {
          InsereClausulaIn(selecao.FieldByName("DOCUMENTO_MANUAL").AsInteger() != 0 ? kClausulaCTeManual
                                                                                     : kClausulaCTeConferencia,
                           selecao.FieldByName("ID_CTE").AsVariant());
        }
      }
      if (arquivos.Count() > 0)
        AbreArquivo(JuntaPDFs(arquivos, "Dactes" + FormatDateTime("ddmmyyyyhhnnss", Now()) + ".pdf"));
    } catch (const Exception&) {
      // As every preview of the manager, a failing walk ends silently; what was fetched is shown.
    }
  }
  dacteConferencia.contadorPaginas = 0;
  for (bool manual : {false, true}) {
    if (!dacteConferencia.Reabre(manual)) continue;
    print::Report& relatorio = manual ? dacteConferencia.ppRCT : dacteConferencia.DacteConferencia;
    TBotoesEdocDesabilitados botoes(form);
    dacteConferencia.CarregarLogotipo(relatorio);
    PreviewReport(form, relatorio);
  }
}

}  // namespace korva::edoc
