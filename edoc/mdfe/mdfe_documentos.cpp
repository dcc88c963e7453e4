// What the MDF-e page does with authorised manifests besides their events: the XML export, the
// e-mail re-send to the manifest's parties, the remarks of a manifest in typing, the link test the
// cancellation of notes and CT-e asks, and the preview of the DAMDFE.
#include <fstream>

#include "edoc/dialogs/f_edoc_observacao.h"
#include "edoc/manager/edoc_form.h"
#include "edoc/mdfe/gerenciador_mdfe.h"
#include "edoc/mdfe/mdfe_requisicoes.h"
#include "frame/files/pdf_files.h"
#include "frame/files/shell_files.h"
#include "platform/base/datetime.h"
#include "platform/base/file_writes.h"
#include "platform/base/format.h"
#include "platform/base/string_list.h"
#include "platform/base/text.h"
#include "platform/net/url_encoder.h"
#include "platform/os/folders.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

void Aviso(const std::string& texto) { MessageDlg(texto, mtWarning, {mbOK}); }

// The manifests that are neither authorised nor cancelled, joined by ","; the count walked.
std::string NaoAutorizadosNemCancelados(data::Query& selecionados, int& total) {
  total = 0;
  std::string recusados;
  for (selecionados.First(); !selecionados.Eof(); selecionados.Next()) {
    ++total;
    const std::string situacao = selecionados.FieldByName("SITUACAO_MDFE").AsString();
    if (situacao == "A" || situacao == "C") continue;
    if (!recusados.empty()) recusados += ",";
    recusados += selecionados.FieldByName("NUMERO_MDFE").AsString();
  }
  return recusados;
}

// Lines "name=value" joined by CR LF, the whole text passed through the URL encoder, as the
// service's e-mail request reads it; empty copy fields are left out of the list.
std::string CorpoEmail(const std::vector<std::pair<std::string, std::string>>& campos) {
  std::string texto;
  for (const auto& [nome, valor] : campos) {
    if (valor.empty()) continue;
    if (!texto.empty()) texto += "\r\n";
    texto += nome + "=" + valor;
  }
  return net::UrlEncode(texto);
}

}  // namespace

void TGerenciadorMDFe::verificaSelecaoExportaXMLMDFe(data::Query& selecionados) {
  int total = 0;
  const std::string recusados = NaoAutorizadosNemCancelados(selecionados, total);
  if (!recusados.empty()) {
    Aviso("O(s) MDFe(s) " + recusados +
          " selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes Autorizados ou "
          "Cancelados! ");
    Abort();
  }
  if (total == 0) {
    Aviso("Atenção! Selecione uma MDFe para prosseguir! ");
    Abort();
  }
}

void TGerenciadorMDFe::exportarXMLMDFe(const std::string& chave, const std::string& pasta) {
  try {
    form.exibirLog("Recuperando XML", clBlack);
    const std::string xml = xmlExportarChaveMDFe(form.edoc, chave);
    form.edoc.validaException(xml);
    const std::string arquivo = pasta + "/" + chaveMDFeSegura(chave) + ".xml";
    WriteWholeFile(arquivo, xml, "Não foi possível gravar o arquivo " + arquivo);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& erro) {
    MessageBox(std::string("Problemas ao exportar XML!\r") + erro.what(), form.Caption, MB_OK + MB_ICONERROR);
    form.habilitaBotoesEdoc(true, false);
    throw Exception(erro.what());
  }
}

void TGerenciadorMDFe::verificaSelecaoReenviarEmailMDFe(data::Query& selecionados) {
  int total = 0;
  const std::string recusados = NaoAutorizadosNemCancelados(selecionados, total);
  if (!recusados.empty()) {
    Aviso("Para a(s) mdfe(s) " + recusados +
          " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes Autorizadas ou "
          "Canceladas! ");
    Abort();
  }
  if (total == 0) {
    Aviso("Atenção! Selecione uma MDFe para prosseguir! ");
    Abort();
  }
}

void TGerenciadorMDFe::gerenciaReenvioEmailsMDFe(data::Query& selecionados) {
  for (selecionados.First(); !selecionados.Eof(); selecionados.Next())
    enviarEmailMDFe(selecionados.FieldByName("CHAVE_ACESSO").AsString(), selecionados.FieldByName("ID_MDFE").AsInteger(),
                    selecionados.FieldByName("NUMERO_MDFE").AsString());
}

void TGerenciadorMDFe::enviarEmailMDFe(const std::string& chave, int id, const std::string& numero) {
  try {
    const std::string assunto = "Envio de Manifesto Eletrônico de Documentos Fiscais";
    const std::string texto = "Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais";
    form.exibirLog("Configurando envio de email...", clBlack);
    form.exibirLog("Carregando parâmetros...", clBlack);
    Q_MDFeEmail.Close();
    Q_MDFeEmail.ParamByName("id_mdfe").SetAsInteger(id);
    Q_MDFeEmail.Open();
    for (Q_MDFeEmail.First(); !Q_MDFeEmail.Eof(); Q_MDFeEmail.Next()) {
      const std::string endereco = Q_MDFeEmail.FieldByName("EMAIL").AsString();
      const std::string corpo = CorpoEmail({{"EmailDestinatario", endereco},
                                            {"ChaveNota", chave},
                                            {"EmailCCo", ""},
                                            {"EmailCC", ""},
                                            {"Assunto", assunto},
                                            {"Texto", texto},
                                            {"AnexaPDF", "1"}});
      form.exibirLog("Enviando email...", clBlack);
      const std::string resposta = enviarEmailMDFeTexto(form.edoc, corpo);
      form.exibirLog("Recuperando retorno...", clBlack);
      form.edoc.validaException(resposta);
      form.exibirLog(Trim(resposta) + "! MDFe: " + numero + " ! Destinatário :" + endereco, clGreen);
    }
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& erro) {
    form.habilitaBotoesEdoc(true, true);
    form.exibirLog(erro.what(), clRed);
  }
}

void TGerenciadorMDFe::btnObservacaoMDFeClick(TObject* /*Sender*/) {
  data::Query& selecionados = selecionarMDFe();
  if (selecionados.IsEmpty()) {
    Aviso("Selecione um mdfe para prosseguir!");
    Abort();
  }
  for (selecionados.First(); !selecionados.Eof(); selecionados.Next()) {
    if (selecionados.FieldByName("SITUACAO_MDFE").AsString() != "D") {
      Aviso("Somente é permitido alterar observações de MDFe em digitaçao!");
      Abort();
    }
  }
  selecionados.First();
  form.Q_Observacoes.Close();
  form.Q_Observacoes.ParamByName("id_nota_fiscal").SetValue(Variant::Null());
  form.Q_Observacoes.ParamByName("id_cte").SetValue(Variant::Null());
  form.Q_Observacoes.ParamByName("id_mdfe").SetValue(selecionados.FieldByName("ID_MDFE").Value());
  form.Q_Observacoes.Open();
  Owned<TF_eDocObservacao> dialogo(CreateOwned<TF_eDocObservacao>(form));
  dialogo->ShowModal();
}

bool TGerenciadorMDFe::documentoVinculadoMDFe(double id_cte, double id_nota_fiscal) {
  Q_MDFeDocumentos.Close();
  Q_MDFeDocumentos.ParamByName("id_cte").SetAsFloat(id_cte);
  Q_MDFeDocumentos.ParamByName("id_nota_fiscal").SetAsFloat(id_nota_fiscal);
  Q_MDFeDocumentos.Open();
  if (Q_MDFeDocumentos.IsEmpty()) return false;
  const std::string situacao = Q_MDFeDocumentos.FieldByName("SITUACAO_MDFE").AsString();
  return situacao != "D" && situacao != "C";
}

void TGerenciadorMDFe::previewMDFe() {
  TBotoesEdocDesabilitados botoes(form);
  data::Query& selecionados = selecionarMDFe();
  if (selecionados.IsEmpty()) {
    Aviso("Nenhum Documento Selecionado para ser Impresso!");
    Abort();
  }
  StringList arquivos;
  std::string pulados;
  for (selecionados.First(); !selecionados.Eof(); selecionados.Next()) {
    const std::string situacao = selecionados.FieldByName("SITUACAO_MDFE").AsString();
    if (situacao != "E" && situacao != "A" && situacao != "C" && selecionados.FieldByName("FORMA_EMISSAO").AsInteger() == 1) {
      pulados += (pulados.empty() ? "" : ", ") + selecionados.FieldByName("NUMERO_MDFE").AsString();
      continue;
    }
    const std::string chave = chaveMDFeSegura(selecionados.FieldByName("CHAVE_ACESSO").AsString());
    const std::string endereco = enderecoDamdfeMDFe(form.edoc, chave);
    form.edoc.validaException(endereco);
    const std::string arquivo = os::UniqueTempFileName(chave + "-", ".pdf");
    form.edoc.Download(Trim(endereco), arquivo);
    arquivos.Add(arquivo);
  }
  const std::string mensagem =
      "Os Documentos " + pulados + " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!";
  if (arquivos.Count() == 0) {
    Aviso(mensagem);
    return;
  }
  if (!pulados.empty()) Aviso(mensagem + "\nOS outros Documentos Selecionados foram impressos!");
  AbreArquivo(JuntaPDFs(arquivos, "MDFe" + FormatDateTime("ddmmyyyyhhnnss", Now()) + ".pdf"));
}

}  // namespace korva::edoc
