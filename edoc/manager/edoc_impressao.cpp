// The manager's printing through the document service: "Imprime" asks the service to print the
// selected notes on a printer it reaches, or fetches their DANFE as PDF, merges the files and
// prints the merged file here; "Preview" fetches and opens them. Notes the service cannot render
// go to the conference DANFE. The received document of the inbound-invoice screen is viewed or
// printed alone.
#include <fstream>

#include "edoc/manager/edoc_form.h"
#include "edoc/service/chave_segura.h"
#include "frame/files/pdf_files.h"
#include "frame/files/shell_files.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "frame/print_forms/preview.h"
#include "platform/base/datetime.h"
#include "platform/base/file_writes.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/net/url_encoder.h"
#include "platform/os/folders.h"
#include "platform/print/document_delivery.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/dispatch.h"

namespace korva::edoc {

namespace {

std::string NomeJuncao(const std::string& prefixo) {
  return prefixo + FormatDateTime("ddmmyyyyhhnnss", Now()) + ".pdf";
}

}  // namespace

bool TF_eDoc::documentoImprimivel(const std::string& situacao, int formaEmissao) {
  return situacao == "A" || formaEmissao != 1;
}

std::string TF_eDoc::impressoraEdoc() const {
  if (!CheckUtilizaImpressaoEdoc->Checked() || ComboBoxImpressoras->ItemIndex() <= 0) return "";
  return ComboBoxImpressoras->Text();
}

void TF_eDoc::configurarUnidadeTributada() {
  data::Query consulta;
  consulta.SQL.SetText(
      "SELECT COUNT(*) quantidade FROM korva_nfe.item_nota i "
      " WHERE i.id_nota_fiscal IN (SELECT numero FROM korva.clausula_in WHERE chave = 1) "
      "   AND NVL(i.unidade_medida, ' ') <> NVL(i.unidade_tributavel, NVL(i.unidade_medida, ' '))");
  consulta.Open();
  std::string valor = consulta.FieldByName("QUANTIDADE").AsInteger() > 0 ? "1" : "0";
  if (RetornaNomeParametros() == "JOLVENA") valor = "1";
  edoc.validaException(edoc.Get(edoc.ServerURL() + "/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=" + valor));
}

data::Query& TF_eDoc::selecaoImpressaoNFe() {
  data::Query& selecao = selecionarNFe();
  if (selecao.IsEmpty()) {
    MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK});
    Abort();
  }
  configurarUnidadeTributada();
  return selecao;
}

std::string TF_eDoc::baixarPdfNFe(const std::string& chave) {
  const std::string segura = ChaveSegura(chave);
  const std::string endereco =
      Trim(edoc.Get(edoc.ServerURL() + "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + segura + "&url=1&ModoImpressao=PDF"));
  // Each fetch gets a file of its own: another print or preview of the same note running at the
  // same time must not rewrite the file this one is about to merge.
  const std::string arquivo = os::UniqueTempFileName(segura + "-", ".pdf");
  edoc.Download(endereco, arquivo);
  return arquivo;
}

bool TF_eDoc::documentoDestinadoImportado() {
  return Q_NotasDestinadas.Active() && !Q_NotasDestinadas.IsEmpty() &&
         Q_NotasDestinadas.FieldByName("IMPORTADA").AsInteger() == 1 && vIdentificador == kIdentificadorNotaEntrada;
}

void TF_eDoc::btnImprimeClick(TObject* /*Sender*/) { imprimeFacade(); }

void TF_eDoc::btnPreviewClick(TObject* /*Sender*/) { previewFacade(); }

void TF_eDoc::mensagensImpressao(bool impresso, const std::string& pulados) {
  if (!impresso) {
    MessageDlg("Os Documentos " + pulados + " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!",
               mtWarning, {mbOK});
  } else if (!pulados.empty()) {
    MessageDlg("Os Documentos " + pulados +
                   " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!\n"
                   "OS outros Documentos Selecionados foram impressos!",
               mtWarning, {mbOK});
  } else {
    MessageDlg("Documentos impressos na impressora padrão!", mtInformation, {mbOK});
  }
}

std::string TF_eDoc::impressaoNFSe(data::Query& selecao) {
  return edoc.ServerURL() + "/ManagerAPIWeb/nfse/imprime?NomeCidade=" +
         net::UrlEncode(Q_Parametros.Active() && !Q_Parametros.IsEmpty() ? Q_Parametros.FieldByName("CIDADE").AsString()
                                                                         : std::string()) +
         "&NumRPS=" + net::UrlEncode(selecao.FieldByName("NUMERO_DOCUMENTO").AsString()) +
         "&SerieRPS=" + net::UrlEncode(selecao.FieldByName("SERIE").AsString()) +
         "&ChaveNota=" + net::UrlEncode(selecao.FieldByName("CHAVE_ACESSO").AsString());
}

std::string TF_eDoc::baixarPdfNFSe(data::Query& selecao) {
  const std::string numero = ChaveSegura(selecao.FieldByName("NUMERO_DOCUMENTO").AsString());
  const std::string endereco = Trim(edoc.Get(impressaoNFSe(selecao) + "&url=1"));
  const std::string arquivo = os::UniqueTempFileName(numero + "-", ".pdf");
  edoc.Download(endereco, arquivo);
  return arquivo;
}

void TF_eDoc::imprimirMDFe() {
  TBotoesEdocDesabilitados botoes(*this);
  data::Query& selecao = selecionarDocumentos(fluxosMDFe, "Impressão");
  if (selecao.IsEmpty()) {
    MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK});
    Abort();
  }
  std::string pulados;
  bool impresso = false;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const std::string situacao = selecao.FieldByName("SITUACAO_MDFE").AsString();
    const bool imprimivel = situacao == "E" || situacao == "A" || situacao == "C" ||
                            selecao.FieldByName("FORMA_EMISSAO").AsInteger() != 1;
    if (!imprimivel) {
      pulados += (pulados.empty() ? "" : ", ") + selecao.FieldByName("NUMERO_MDFE").AsString();
      continue;
    }
    edoc.validaException(edoc.Get(edoc.ServerURL() + "/ManagerAPIWeb/mdfe/imprime?ChaveNota=" +
                                  ChaveSegura(selecao.FieldByName("CHAVE_ACESSO").AsString()) + "&Impressora=" +
                                  net::UrlEncode(impressoraEdoc()) + "&ModoImpressao=Impressora" + "&quantidade=1" +
                                  "&Url=0"));
    impresso = true;
  }
  mensagensImpressao(impresso, pulados);
}

void TF_eDoc::imprimeFacade() {
  if (documentoDestinadoImportado()) {
    vTipo = "Imprimir";
    try {
      gerenciaDocumentoDestinado();
    } catch (const Exception& erro) {
      exibirLog(erro.what(), clRed);
    }
    return;
  }
  if (abaMDFeAtiva()) return imprimirMDFe();
  if (abaCTeAtiva()) return fluxo(fluxosCTe, fluxosCTe.imprimir, "Impressão");
  const bool nfse = abaNFSeAtiva();

  LimpaClausulaIn(kClausulaConferencia);
  TBotoesEdocDesabilitados botoes(*this);
  try {
    data::Query& selecao = selecaoImpressaoNFe();
    selecao.First();
    const bool pdf = selecao.FieldByName("IMPRIME_DOCUMENTO_PDF").AsInteger() != 0;
    std::string pulados;
    bool impresso = false;
    StringList arquivos;
    for (; !selecao.Eof(); selecao.Next()) {
      const std::string situacao = selecao.FieldByName("SITUACAO").AsString();
      const bool imprimivel = documentoImprimivel(situacao, selecao.FieldByName("FORMA_EMISSAO").AsInteger());
      const Variant id = selecao.FieldByName("ID_NOTA_FISCAL").AsVariant();
      const std::string impressora =
          "&Impressora=" + net::UrlEncode(impressoraEdoc()) + "&ModoImpressao=Impressora" + "&quantidade=1" + "&Url=0";
      if (!pdf) {
        if (imprimivel) {
          // The service prints on the printer it reaches; its answer is not checked.
          edoc.Get(nfse ? impressaoNFSe(selecao) + impressora
                        : edoc.ServerURL() + "/ManagerAPIWeb/nfe/imprime?ChaveNota=" +
                              ChaveSegura(selecao.FieldByName("CHAVE_ACESSO").AsString()) + impressora);
          impresso = true;
        } else if (situacao == "C" && selecao.FieldByName("NFE_TARJA_CANCELADA").AsInteger() == 1) {
          InsereClausulaIn(kClausulaConferencia, id);
          impresso = true;
        } else {
          pulados += (pulados.empty() ? "" : ", ") + selecao.FieldByName("NUMERO_DOCUMENTO").AsString();
        }
      } else if (imprimivel) {
        arquivos.Add(nfse ? baixarPdfNFSe(selecao) : baixarPdfNFe(selecao.FieldByName("CHAVE_ACESSO").AsString()));
      } else {
        InsereClausulaIn(kClausulaConferencia, id);
      }
    }
    if (pdf && arquivos.Count() > 0) {
      ImprimeArquivo(JuntaPDFs(arquivos, NomeJuncao("Danfe")));
      impresso = true;
    }
    mensagensImpressao(impresso, pulados);
    // The last note walked, cancelled and stamped, prints as the conference DANFE.
    selecao.Last();
    if (selecao.FieldByName("SITUACAO").AsString() == "C" &&
        selecao.FieldByName("NFE_TARJA_CANCELADA").AsInteger() == 1 && danfeConferencia.Reabre()) {
      habilitaBotoesEdoc(false, false);
      danfeConferencia.Legendas("Documento", " ", "Cancelado");
      carregarLogotipoConferencia(danfeConferencia, "ppImage2", logotipoConferenciaCarregado_);
      print::PrintReport(danfeConferencia.Relatorio);
    }
  } catch (const EAbort&) {
    // An empty selection was already told to the user.
  } catch (const Exception& erro) {
    // A failing request ends the walk without a dialog, but the clerk sees why in the log.
    exibirLog(erro.what(), clRed);
  }
}

void TF_eDoc::previewFacade() {
  try {
    if (documentoDestinadoImportado()) {
      vTipo = "Visualizar";
      gerenciaDocumentoDestinado();
    } else if (abaCTeAtiva()) {
      fluxo(fluxosCTe, fluxosCTe.visualizar, "Visualização");
    } else if (abaMDFeAtiva()) {
      fluxo(fluxosMDFe, fluxosMDFe.visualizar, "Visualização");
    } else if (abaNFSeAtiva()) {
      previewNFSe();
    } else {
      previewNFe();
    }
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& erro) {
    exibirLog(erro.what(), clRed);
  }
}

void TF_eDoc::previewNFe() {
  LimpaClausulaIn(kClausulaConferencia);
  std::string ultimaSituacao;
  int ultimaTarja = 0;
  {
    TBotoesEdocDesabilitados botoes(*this);
    try {
      data::Query& selecao = selecaoImpressaoNFe();
      exibirLog("Buscando documentos eletrônicos...", clBlack);
      StringList arquivos;
      for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        ultimaSituacao = selecao.FieldByName("SITUACAO").AsString();
        ultimaTarja = selecao.FieldByName("NFE_TARJA_CANCELADA").AsInteger();
        if (documentoImprimivel(ultimaSituacao, selecao.FieldByName("FORMA_EMISSAO").AsInteger())) {
          exibirLog("Realizando download da NF-e " + selecao.FieldByName("NUMERO_DOCUMENTO").AsString() + " ...",
                    clBlack);
          arquivos.Add(baixarPdfNFe(selecao.FieldByName("CHAVE_ACESSO").AsString()));
        } else {
          InsereClausulaIn(kClausulaConferencia, selecao.FieldByName("ID_NOTA_FISCAL").AsVariant());
        }
        ProcessMessages();
      }
      if (arquivos.Count() > 0) {
        exibirLog("Donwload realizado com sucesso, abrindo arquivo ...", clBlack);
        AbreArquivo(JuntaPDFs(arquivos, NomeJuncao("Danfe")));
      }
    } catch (const Exception&) {
      // As printing, the preview's walk ends silently on a failure.
    }
  }
  if (!danfeConferencia.Reabre()) return;
  if (ultimaTarja == 0 && ultimaSituacao == "C") {
    MessageDlg("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!", mtWarning, {mbOK});
    Abort();
  }
  TBotoesEdocDesabilitados botoes(*this);
  if (ultimaSituacao == "C")
    danfeConferencia.Legendas("Documento", " ", "Cancelado");
  else
    danfeConferencia.Legendas("Documento", "para", "Conferência");
  carregarLogotipoConferencia(danfeConferencia, "ppImage2", logotipoConferenciaCarregado_);
  Owned<TF_Preview> preview(CreateOwned<TF_Preview>(*this));
  F_Preview = preview.get();
  try {
    preview->Execute(danfeConferencia.Relatorio);
  } catch (...) {
    F_Preview = nullptr;
    throw;
  }
  F_Preview = nullptr;
}

void TF_eDoc::previewNFSe() {
  LimpaClausulaIn(kClausulaConferencia);
  {
    TBotoesEdocDesabilitados botoes(*this);
    try {
      selecionarNFe();
      data::Query& selecao = selecionarDocumentos(fluxosNFSe, "Visualização");
      if (selecao.IsEmpty()) {
        MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK});
        Abort();
      }
      StringList arquivos;
      for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        if (documentoImprimivel(selecao.FieldByName("SITUACAO").AsString(),
                                selecao.FieldByName("FORMA_EMISSAO").AsInteger())) {
          arquivos.Add(baixarPdfNFSe(selecao));
        } else {
          InsereClausulaIn(kClausulaConferencia, selecao.FieldByName("ID_NOTA_FISCAL").AsVariant());
        }
      }
      if (arquivos.Count() > 0) AbreArquivo(JuntaPDFs(arquivos, NomeJuncao("Danfe")));
    } catch (const Exception&) {
      // As printing, the preview's walk ends silently on a failure.
    }
  }
  if (!danfeConferenciaNFSe.Reabre()) return;
  data::Query& conferencia = danfeConferenciaNFSe.Q_DanfeConferencia;
  conferencia.Last();
  if (conferencia.FieldByName("NFE_TARJA_CANCELADA").AsInteger() == 0 &&
      conferencia.FieldByName("SITUACAO").AsString() == "C") {
    MessageDlg("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!", mtWarning, {mbOK});
    Abort();
  }
  TBotoesEdocDesabilitados botoes(*this);
  carregarLogotipoConferencia(danfeConferenciaNFSe, "ppImage5", logotipoConferenciaNFSeCarregado_);
  Owned<TF_Preview> preview(CreateOwned<TF_Preview>(*this));
  F_Preview = preview.get();
  try {
    preview->Execute(danfeConferenciaNFSe.Relatorio);
  } catch (...) {
    F_Preview = nullptr;
    throw;
  }
  F_Preview = nullptr;
}

void TF_eDoc::carregarLogotipoConferencia(TDanfeConferencia& conferencia, const std::string& imagem, bool& carregado) {
  print::ReportElement* logo = conferencia.Relatorio.FindElement(imagem);
  if (logo == nullptr || !logo->Visible || carregado) return;
  carregado = true;
  try {
    if (std::optional<Bytes> dados = LogotipoEmpresa()) logo->ImageData = *dados;
  } catch (const Exception&) {
    // A logo that cannot be read leaves the image empty.
  }
}

void TF_eDoc::gerenciaDocumentoDestinado() {
  limparLog();
  const std::string especie = UpperCase(Q_NotasDestinadas.FieldByName("ESPECIE").AsString());
  const std::string numero = Q_NotasDestinadas.FieldByName("NOTA_ENTRADA").AsString();
  const std::string chave = ChaveSegura(Q_NotasDestinadas.FieldByName("CHAVE_ACESSO").AsString());
  if (vTipo == "Exportar") {
    Q_XMLMDeExportados.Close();
    Q_XMLMDeExportados.ParamByName("chave").SetAsString(chave);
    Q_XMLMDeExportados.Open();
    if (Q_XMLMDeExportados.IsEmpty()) {
      exibirLog("Documento eletrônico ainda não disponibilizado pela Sefaz...", clRed);
      return;
    }
    SalvarXMLDFe->Filter = "Xml Files (.xml)|.xml";
    SalvarXMLDFe->FileName = Q_XMLMDeExportados.FieldByName("ARQUIVO_ZIP_NOME").AsString() + ".xml";
    if (!SalvarXMLDFe->Execute()) return;
    WriteWholeFile(SalvarXMLDFe->FileName, Q_XMLMDeExportados.FieldByName("ARQUIVO_XML").AsString(),
                   "Não foi possível gravar o arquivo " + SalvarXMLDFe->FileName);
    exibirLog("Documento eletrônico salvo na pasta selecionada...", clGreen);
    return;
  }
  if (vTipo != "Visualizar" && vTipo != "Imprimir") return;
  const bool cte = especie == "CTE";
  if (!cte && especie != "NFE") return;
  const std::string tipo = cte ? "cte" : "nfe";
  exibirLog("Buscando documento eletrônico...", clBlack);
  exibirLog(std::string("Realizando download da ") + (cte ? "CT-e " : "NF-e ") + numero + " ...", clBlack);
  if (vTipo == "Visualizar") {
    const std::string resposta = edoc.Get(edoc.ServerURL() + "/ManagerAPIWeb/" + tipo + "/imprime?ChaveNota=" + chave +
                                          (cte ? "&url=1" : "&url=1&ModoImpressao=PDF"));
    if (UpperCase(resposta).find("EXCEPTION") != std::string::npos) {
      exibirLog(resposta, clRed);
      Abort();
    }
    const std::string arquivo = os::SafeJoin(os::TempFolder(), chave + ".pdf");
    edoc.Download(Trim(resposta), arquivo);
    exibirLog("Donwload realizado com sucesso, abrindo arquivo ...", clGreen);
    StringList arquivos;
    arquivos.Add(arquivo);
    AbreArquivo(JuntaPDFs(arquivos, NomeJuncao(cte ? "Dactes" : "Danfe")));
    return;
  }
  const std::string resposta =
      edoc.Get(edoc.ServerURL() + "/ManagerAPIWeb/" + tipo + "/imprime?ChaveNota=" + chave +
               (cte ? "&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1"
                    : "&Impressora=" + net::UrlEncode(impressoraEdoc()) +
                          "&ModoImpressao=Impressora&quantidade=1&Url=0"));
  if (UpperCase(resposta).find("EXCEPTION") != std::string::npos) {
    exibirLog(resposta, clRed);
    Abort();
  }
  MessageDlg("Documento impresso na impressora padrão!", mtInformation, {mbOK});
}

}  // namespace korva::edoc
