// The inbound-invoice detail: the check of a typed NF-e access key against the documents SEFAZ
// addressed to the company — the synchronisation request to the electronic-document service and
// the search in the store of received documents — with its result beside the key field.
#include <memory>

#include "frame/falha_servico.h"
#include "edoc/service/edoc_client.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/net/net_error.h"
#include "platform/net/url_encoder.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/hour_glass.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/servicos_nota_entrada.h"

namespace korva::purchasing {

namespace {

// The company comes from the database session through the package function, whereas
// kSqlConsultaAtiva below takes it as a parameter from the invoice. The inner join means a company
// missing from either table gives no row.
constexpr const char* kSqlParametrosEDoc = R"(SELECT P.XML_HOST,
       P.XML_PORTA,
       P.XML_GRUPO,
       P.XML_USUARIO,
       P.XML_SENHA,
       P.EDOC_DELIMITADOR,
       korva.so_numero(E.CGC) CNPJ
  FROM korva_nfe.PARAMETROS P
       INNER JOIN korva_fis.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.CODIGO_EMPRESA = korva.pkg_korva.get_empresa)";

// NVL covers a NULL switch but not a missing row; the caller treats that empty result as switched
// off as well.
constexpr const char* kSqlConsultaAtiva =
    "SELECT NVL(CONSULTA_CHAVE_ACESSO_SEFAZ, 0) FROM korva_mat.NOTA_ENTRADA_PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

// These two names tell the clerk which service failed: this one for the synchronisation request,
// the next for the search in the store.
constexpr const char* kManagerEDoc = edoc::kServicoDocumentos;
constexpr const char* kRepositorioXml = "O repositório de XML (IZOR)";

// A failed check already told as the clerk's line: the steps around it pass it on unchanged.
class EChaveNaoVerificada : public Exception {
 public:
  using Exception::Exception;
};

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again and the loop ends. Replacing "|" by a line break in "a|b|" changes both
// marks.
std::string Substitui(std::string texto, const std::string& de, const std::string& para) {
  // An empty pattern is found at every position, so without this return the loop would not end.
  if (de.empty()) return texto;
  for (size_t posicao = texto.find(de); posicao != std::string::npos; posicao = texto.find(de, posicao + para.size()))
    texto.replace(posicao, de.size(), para);
  return texto;
}

// An error answer of the service ("EXCEPTION" + d + its class + d + its text) as the clerk reads
// it: the text alone, without the service's class name.
std::string TextoDoErro(const std::string& resposta, const std::string& d) {
  // With d as "|", the answer "EXCEPTION|EClasse|Falhou" has a prefix of 10 characters, the class
  // ends at position 17, and the text from 18 on, "Falhou", is returned.
  const std::string prefixo = "EXCEPTION" + d;
  // rfind from position 0 is a test for the start of the text. An answer without the prefix, or an
  // empty delimiter, comes back unchanged.
  if (d.empty() || resposta.rfind(prefixo, 0) != 0) return resposta;
  const size_t fimDaClasse = resposta.find(d, prefixo.size());
  return fimDaClasse == std::string::npos ? resposta : resposta.substr(fimDaClasse + d.size());
}

}  // namespace

// Wires up the key check once the form's own controls exist, as it moves and configures them. The
// panel starts hidden; ExibePainelConsultaSefaz decides for each invoice whether it shows.
void TF_Nota_Entrada_Detalhe_Novo::construirSefaz() {
  PnConsultaChaveAcesso = Add<TPanel>("PnConsultaChaveAcesso", pnlChaveAcesso);
  PnConsultaChaveAcesso->Visible = false;
  // Moving the five controls into the panel lets its visibility alone hide or show them together.
  for (TControl* controle : std::initializer_list<TControl*>{btnConsultaSefaz, btnSincronizaSefaz, imgSefazValida,
                                                             imgSefazInvalida, lblResultadoSefaz})
    controle->SetParent(PnConsultaChaveAcesso);
  btnConsultaSefaz->Hint = "Consultar situação da Nota na SEFAZ.";
  btnSincronizaSefaz->Hint = "Sincronizar com SEFAZ.";
  btnConsultaSefaz->OnClick = [this](TObject* sender) { SBConsultaSEFAZClick(sender); };
  btnSincronizaSefaz->OnClick = [this](TObject* sender) { SBSinconizaSEFAZClick(sender); };
  TimerSefaz->OnTimer = [this](TObject* sender) { TimerSefazTimer(sender); };
  DBEditChaveAcesso->OnExit = [this](TObject*) { VerificaChaveDigitada(); };
  Q_ParametrosEDoc.Name = "Q_ParametrosEDoc";
  Q_ParametrosEDoc.SQL.SetText(kSqlParametrosEDoc);
  Http_.SetHttpVersion(net::HttpVersion::Http10);
  // Connecting may take 15 seconds, but the general limit is 120, since the synchronisation is a
  // slow request, as its caption tells the clerk.
  Http_.SetConnectTimeout(std::chrono::milliseconds(15'000));
  Http_.SetTimeout(std::chrono::milliseconds(120'000));
}

// The check applies only when all of these hold: the company has it switched on, the document
// model is 55 (NF-e), the key field can be edited, auxT is 0 and the invoice was not imported. The
// empty test comes before AsInteger so that a company without parameters counts as switched off.
bool TF_Nota_Entrada_Detalhe_Novo::consultaChaveSefazAtiva() {
  data::DataSet& nota = *MainTable;
  const Variant ativa = ValorSQL(kSqlConsultaAtiva, {{"CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()}});
  return !ativa.IsNullOrEmpty() && ativa.AsInteger() > 0 &&
         nota.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString() == "55" && DBEditChaveAcesso->Enabled && auxT == 0 &&
         nota.FieldByName("IMPORTADA").AsInteger() == 0;
}

// The old message goes first and the timer stops, so a form that does not qualify is left with
// neither. The timer runs only while the panel is shown.
void TF_Nota_Entrada_Detalhe_Novo::ExibePainelConsultaSefaz() {
  lblResultadoSefaz->Visible = false;
  lblResultadoSefaz->Caption.clear();
  TimerSefaz->Enabled = false;
  const bool ativa = consultaChaveSefazAtiva();
  PnConsultaChaveAcesso->Visible = ativa;
  if (ativa) TimerSefaz->Enabled = true;
}

// Wipes a message at the next tick and leaves the icons alone. The synchronisation and the search
// stop the timer while they work, otherwise it could clear their text halfway.
void TF_Nota_Entrada_Detalhe_Novo::TimerSefazTimer(TObject* /*Sender*/) {
  if (!lblResultadoSefaz->Visible) return;
  lblResultadoSefaz->Caption.clear();
  lblResultadoSefaz->Visible = false;
  lblResultadoSefaz->Font.Color = clWindowText;
}

// Runs when the clerk leaves the key field. An empty key or an imported invoice needs no check and
// gets "N", the same state that an authorised key receives.
void TF_Nota_Entrada_Detalhe_Novo::VerificaChaveDigitada() {
  data::DataSet& nota = *MainTable;
  const std::string chave = Trim(nota.FieldByName("CHAVE_ACESSO_NFE").AsString());
  if (chave.empty() || nota.FieldByName("IMPORTADA").AsInteger() == 1) {
    ErroChaveAcessoSefaz = "N";
    return;
  }
  btnConsultaSefaz->Enabled = true;
  btnSincronizaSefaz->Enabled = true;
  ExibePainelConsultaSefaz();
  // Only a key that differs from the last one seen is searched, so passing through the field again
  // does not repeat the request.
  if (PnConsultaChaveAcesso->Visible && chave != v_ChaveAcessoNfe) {
    // Clearing the flag lets the new key have its own automatic synchronisation if the first
    // search finds nothing. The key is remembered before the search because the search can throw,
    // and the next exit from the field would then start it again.
    sincronizaChaveSefaz = 0;
    v_ChaveAcessoNfe = chave;
    ConsultaSituacaoChave();
  }
  v_ChaveAcessoNfe = chave;
}

// Reads the settings afresh on each call, so a changed parameter takes effect without reopening
// the form. It must succeed before any request, because it sets ServerURL and the cookie. A
// missing setting ends in an exception, which the callers turn into an unverified key.
void TF_Nota_Entrada_Detalhe_Novo::ConfiguraConexaoEDoc() {
  ReabreCom(Q_ParametrosEDoc, {});
  const struct {
    const char* campo;
    const char* mensagem;
  } exigidos[] = {{"XML_HOST", "Atenção! Host não configurado!"},     {"XML_PORTA", "Atenção! Porta não configurada!"},
                  {"XML_GRUPO", "Atenção! Grupo não configurado!"},   {"XML_USUARIO", "Atenção! Usuario não configurado!"},
                  {"XML_SENHA", "Atenção! Senha não configurada!"}};
  bool completo = true;
  // The loop goes on after a missing setting, so the label ends with the last one: port and
  // password both missing shows the password message.
  for (const auto& exigido : exigidos) {
    if (!Trim(Q_ParametrosEDoc.FieldByName(exigido.campo).AsString()).empty()) continue;
    completo = false;
    lblResultadoSefaz->Font.Color = clRed;
    lblResultadoSefaz->Caption = exigido.mensagem;
  }
  // The delimiter is tested without Trim, unlike the other settings, so a space or a tab counts as
  // configured.
  if (Q_ParametrosEDoc.FieldByName("EDOC_DELIMITADOR").AsString().empty()) {
    completo = false;
    lblResultadoSefaz->Font.Color = clRed;
    lblResultadoSefaz->Caption = "Atenção! Delimitador não configurado!";
  } else if (completo) {
    // With complete settings the label is emptied, so a caption set before this call does not
    // outlive it.
    lblResultadoSefaz->Font.Color = clBtnFace;
    lblResultadoSefaz->Caption.clear();
  }
  const std::string cnpj = Q_ParametrosEDoc.FieldByName("CNPJ").AsString();
  if (!completo) throw Exception("Atenção! Host não configurado para CNPJ " + cnpj);
  ServerURL = "http://" + Q_ParametrosEDoc.FieldByName("XML_HOST").AsString() + ":" +
              Q_ParametrosEDoc.FieldByName("XML_PORTA").AsString();
  Http_.SetHeader("Cookie", "ManagerAPIWeb=cnpj=" + cnpj + "&grupo=" + Q_ParametrosEDoc.FieldByName("XML_GRUPO").AsString() +
                                "&usuario=" + Q_ParametrosEDoc.FieldByName("XML_USUARIO").AsString() +
                                "&senha=" + Q_ParametrosEDoc.FieldByName("XML_SENHA").AsString() + ";");
}

// Asks the service to fetch the company's documents and then searches the key again. This method
// and ConsultaSituacaoChave call each other, and sincronizaChaveSefaz bounds that: a search that
// finds nothing with 0 synchronises, this method sets 1 and searches, and a second empty search
// reports the result and resets 0.
void TF_Nota_Entrada_Detalhe_Novo::SincronizaDocumentosSefaz() {
  imgSefazValida->Visible = false;
  imgSefazInvalida->Visible = false;
  TimerSefaz->Enabled = false;
  lblResultadoSefaz->Visible = true;
  // Every way out has to restart the timer, including the catch blocks, which all leave by
  // throwing.
  const auto religaTimer = [this] { TimerSefaz->Enabled = true; };
  try {
    ConfiguraConexaoEDoc();
    // The worst case is assumed first. Only a search that finds the key authorised changes it to
    // "N", so an answer that leads to no search leaves the key as not located.
    ErroChaveAcessoSefaz = "NÃO LOCALIZADA";
    lblResultadoSefaz->Font.Color = clBlack;
    lblResultadoSefaz->Caption = "Enviando solicitação a Sefaz...(esse processo demora um pouco)";
    const net::HttpResponse resposta = Http_.Post(ServerURL + "/ManagerAPIWeb/nfe/envia",
                                                  "arquivo=" + net::UrlEncode("Documento=dfe"),
                                                  "application/x-www-form-urlencoded");
    const std::string retorno = edoc::CorpoDaResposta(resposta);
    // Set before the searches below, which would otherwise synchronise again without end when they
    // find nothing.
    sincronizaChaveSefaz = 1;
    const std::string d = Q_ParametrosEDoc.FieldByName("EDOC_DELIMITADOR").AsString();
    lblResultadoSefaz->Caption.clear();
    // The code is searched together with the delimiter that follows it, so with "|" the text
    // "1380|" is not taken for 138. The first code that matches in this order decides.
    if (retorno.find("138" + d) != std::string::npos) {
      lblResultadoSefaz->Font.Color = clRed;
      lblResultadoSefaz->Caption = "Existem mais documentos, por favor repita a operação.";
      ConsultaSituacaoChave();
    } else if (retorno.find("137" + d) != std::string::npos) {
      lblResultadoSefaz->Font.Color = clBlue;
      lblResultadoSefaz->Caption = "Sincronismo OK. Não existem mais documentos para sincronizar.";
      ConsultaSituacaoChave();
    } else if (retorno.find("656" + d) != std::string::npos) {
      lblResultadoSefaz->Font.Color = clRed;
      lblResultadoSefaz->Caption = "Consumo indevido, tente mais tarde.";
    } else {
      lblResultadoSefaz->Font.Color = clRed;
      // The authentication error is stripped first because its prefix is matched with commas,
      // whatever delimiter is configured; the remaining text no longer starts with EXCEPTION, so
      // TextoDoErro passes it on. An answer without an exception has its delimiters turned into
      // line breaks.
      lblResultadoSefaz->Caption = retorno.find("EXCEPTION") != std::string::npos
                                       ? TextoDoErro(Substitui(retorno, "EXCEPTION,EspdAPIWebAuthenticationException,", ""), d)
                                       : Substitui(retorno, d, "\r");
      imgSefazInvalida->Visible = true;
      imgSefazValida->Visible = false;
    }
  } catch (const EChaveNaoVerificada&) {
    // Comes from the nested search, which has already set the state and the message. Falling
    // through to the general handler would wrap it a second time.
    religaTimer();
    throw;
  } catch (const EAbort&) {
    religaTimer();
    throw;
  } catch (const std::exception& erro) {
    religaTimer();
    ChaveNaoVerificada(kManagerEDoc, erro);
  }
  religaTimer();
}

// Searches the store of received documents for the typed key and turns the answer into an icon, a
// message and ErroChaveAcessoSefaz. The hourglass lasts until the method ends, so it also covers a
// synchronisation started from here.
void TF_Nota_Entrada_Detalhe_Novo::ConsultaSituacaoChave() {
  TimerSefaz->Enabled = false;
  HourGlass ampulheta;
  data::DataSet& nota = *MainTable;
  const std::string chave = Trim(nota.FieldByName("CHAVE_ACESSO_NFE").AsString());
  // Only a key of digits is searched: it goes into the store's filter condition.
  if (chave.empty() || !IsDigits(chave)) {
    // The timer was stopped above, so this early return has to start it again.
    TimerSefaz->Enabled = true;
    return;
  }
  try {
    ConfiguraConexaoEDoc();
    const auto& consultaNotasDestinadas = ServicosNotaEntrada().consultaNotasDestinadas;
    if (!consultaNotasDestinadas)
      throw Exception("Consulta de documentos destinados no repositório de XML (IZOR) não disponível.");
    const data::Field& entrada = nota.FieldByName("DATA_ENTRADA");
    const data::Field& emissao = nota.FieldByName("DATA_EMISSAO");
    // With both dates known the search runs from issue to entry. Otherwise it covers the 15 days
    // before entry: an entry on 20/03 without an issue date searches from 05/03 to 20/03.
    const bool periodoDaNota = !entrada.IsNull() && !emissao.IsNull();
    const std::string inicio =
        FormatDateTime("dd/mm/yyyy", periodoDaNota ? emissao.AsDateTime() : entrada.AsDateTime() - 15);
    const std::string fim = FormatDateTime("dd/mm/yyyy", entrada.AsDateTime());
    const std::vector<TNotaDestinada> notas = consultaNotasDestinadas(
        Q_ParametrosEDoc.FieldByName("XML_GRUPO").AsString(), Q_ParametrosEDoc.FieldByName("CNPJ").AsString(), inicio,
        fim, 50, " chave like '" + chave + "'");
    for (const TNotaDestinada& encontrada : notas) {
      // A returned row counts only if its trimmed key equals the typed one.
      if (Trim(encontrada.chave) != chave) continue;
      // Every status other than AUTORIZADA refuses the invoice, and that status itself is kept as
      // the error state and quoted to the clerk.
      if (encontrada.situacao != "AUTORIZADA") {
        lblResultadoSefaz->Visible = true;
        lblResultadoSefaz->Font.Color = clRed;
        lblResultadoSefaz->Caption = "Nota Cancelada na SEFAZ!";
        imgSefazInvalida->Visible = true;
        imgSefazValida->Visible = false;
        ErroChaveAcessoSefaz = encontrada.situacao;
        MessageDlg("Não é permitido gravar essa Nota pois ela se encontra " + encontrada.situacao +
                       " na SEFAZ! Por favor, verifique!",
                   mtError, {mbOK});
      } else {
        lblResultadoSefaz->Visible = false;
        imgSefazInvalida->Visible = false;
        imgSefazValida->Visible = true;
        ErroChaveAcessoSefaz = "N";
      }
    }
    if (notas.empty()) {
      // The flag at 1 means a synchronisation has already been tried, so the clerk is told now.
      // Resetting it below allows a later check to synchronise again.
      if (sincronizaChaveSefaz == 1) {
        lblResultadoSefaz->Visible = true;
        lblResultadoSefaz->Font.Color = clRed;
        lblResultadoSefaz->Caption = "Nota não localizada na SEFAZ! Tente a opção Sincronizar!";
        imgSefazInvalida->Visible = true;
        imgSefazValida->Visible = false;
        MessageDlg("Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\r"
                   "Por favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\r"
                   "\"Sincronizar com SEFAZ\" e repita a operação! ",
                   mtError, {mbOK});
        ErroChaveAcessoSefaz = "NÃO LOCALIZADA";
        sincronizaChaveSefaz = 0;
      } else {
        // Nothing found before any synchronisation: synchronise, which searches again.
        SincronizaDocumentosSefaz();
      }
    }
  } catch (const EChaveNaoVerificada&) {
    TimerSefaz->Enabled = true;
    throw;
  } catch (const EAbort&) {
    TimerSefaz->Enabled = true;
    throw;
  } catch (const std::exception& erro) {
    TimerSefaz->Enabled = true;
    ChaveNaoVerificada(kRepositorioXml, erro);
  }
  TimerSefaz->Enabled = true;
}

// Records that the key could not be checked and always leaves by throwing, so code after a call to
// it does not run. EChaveNaoVerificada tells the methods above that the failure has already been
// handled.
void TF_Nota_Entrada_Detalhe_Novo::ChaveNaoVerificada(const std::string& servico, const std::exception& erro) {
  ErroChaveAcessoSefaz = kChaveNaoVerificada;
  if (!FalhaDeComunicacao(erro)) {
    // The check's own refusal (its settings missing …) keeps its message and its label.
    MotivoChaveNaoVerificada = std::string(erro.what()) + " A chave de acesso não pôde ser verificada.";
    // Carries the original text alone; the longer sentence stays in MotivoChaveNaoVerificada.
    throw EChaveNaoVerificada(erro.what());
  }
  // From here on it is a communication failure: nothing is known about the key, so the valid icon
  // goes and the label names the service that did not answer.
  imgSefazValida->Visible = false;
  imgSefazInvalida->Visible = true;
  lblResultadoSefaz->Visible = true;
  lblResultadoSefaz->Font.Color = clRed;
  const std::string falha = FalhaServico(servico, erro);
  lblResultadoSefaz->Caption = "Chave de acesso não verificada: " + falha + ".";
  MotivoChaveNaoVerificada = falha +
                             ": a chave de acesso não pôde ser verificada. Consulte-a novamente pelo botão "
                             "\"Sincronizar com SEFAZ\" quando o serviço estiver ativo.";
  throw EChaveNaoVerificada(MotivoChaveNaoVerificada + " A nota não será gravada enquanto a chave não for verificada.");
}

void TF_Nota_Entrada_Detalhe_Novo::SBConsultaSEFAZClick(TObject* /*Sender*/) {
  imgSefazValida->Visible = false;
  imgSefazInvalida->Visible = false;
  lblResultadoSefaz->Caption.clear();
  lblResultadoSefaz->Visible = false;
  SincronizaDocumentosSefaz();
}

// The reset is needed here because the search returns early on an empty or non-numeric key, and
// the icon and text of the previous answer would otherwise stay on screen.
void TF_Nota_Entrada_Detalhe_Novo::SBSinconizaSEFAZClick(TObject* /*Sender*/) {
  imgSefazValida->Visible = false;
  imgSefazInvalida->Visible = false;
  lblResultadoSefaz->Caption.clear();
  lblResultadoSefaz->Visible = false;
  ConsultaSituacaoChave();
}

}  // namespace korva::purchasing
