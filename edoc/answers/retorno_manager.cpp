/*
 * Turns one delimited answer line into a TRetornoManager, reduces the service's wording to a
 * situation letter, and builds the coloured log line. TratarRetornoManager is the outer entry: it
 * tests the line for an accepted contingency, fills the record by parsing or through the context's
 * consult callback, and last overwrites the result if the contingency was accepted. Parsing cuts
 * fields off the front of a working copy, so the reads must stay in the service's order. The
 * letter depends on the EPEC flag, which depends on the access key, so key, flag and letter are
 * derived in that order.
 */
#include "edoc/answers/retorno_manager.h"

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva::edoc {

namespace {

constexpr const char* kEsperaEPEC =
    "Por Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a Trasmissão da NFe Novamente.";

bool Contem(const std::string& texto, const char* trecho) { return texto.find(trecho) != std::string::npos; }

// The document XML without its CDATA wrapper: the first nine characters ("<![CDATA[") dropped
// and the text cut right after the closing tag. Without the closing tag only a trailing "]]>"
// is dropped, so a truncated answer is kept as the service sent it rather than cut to nothing.
std::string SemCData(const std::string& resto, const std::string& tagFinal) {
  // Copy counts from 1, so position 10 skips nine characters without looking at them; the text
  // must begin with the wrapper. "<![CDATA[<nfeProc>x</nfeProc>]]>" becomes
  // "<nfeProc>x</nfeProc>]]>", and the cut after the closing tag then removes "]]>".
  std::string xml = Copy(resto, 10);
  const size_t fim = xml.find(tagFinal);
  if (fim != std::string::npos) return xml.substr(0, fim + tagFinal.size());
  xml = TrimRight(xml);
  if (EndsStr("]]>", xml)) xml.erase(xml.size() - 3);
  return xml;
}

void LerCampos(const std::string& linha, double id, TRetornoManager& retorno, const TContextoRetorno& contexto) {
  const std::string& d = contexto.delimitador;
  retorno.id_documento = id;
  // Searched in the raw line, with its case and both spaces, because the mark may stand in any
  // field.
  const bool marcaEPEC = Contem(linha, " EPEC ");
  std::string s = LerCamposRetorno(linha, d, retorno);
  retorno.formaEmissao = Copy(retorno.chaveAcesso, 35, 1);
  retorno.modeloDocumento = Copy(retorno.chaveAcesso, 21, 2);
  // Both signs count only for model "55": a key with "55" at characters 21 and 22 and "4" at 35
  // sets the flag without the mark, while another model leaves it false even with the mark.
  retorno.EPEC = retorno.modeloDocumento == "55" && (marcaEPEC || retorno.formaEmissao == "4");

  // What follows the twelve common fields depends on the tab. On MDFe it is two more fields, each
  // needing a delimiter after it; elsewhere it is the XML, and a blank rest leaves xmlDestinatario
  // as it was.
  if (contexto.aba == TAbaRetorno::MDFe) {
    retorno.dataEncerramento = CampoRetorno(s, d);
    retorno.protocoloEncerramento = CampoRetorno(s, d);
  } else if (!Trim(s).empty()) {
    retorno.xmlDestinatario = SemCData(s, contexto.aba == TAbaRetorno::CTe ? "</cteProc>" : "</nfeProc>");
  }

  // Replaces the service's word, read as field 5, by the letter, so the word is gone from here on.
  // An empty word that no override catches stays empty and skips the description lookup.
  retorno.situacao = situacaoRetorno(retorno.situacao, retorno.descricaoRetorno, retorno.EPEC, contexto.aba);
  if (!retorno.situacao.empty()) {
    // On the NFSe tab the letter, or the word no rule named, serves as its own description, so
    // neither the callback nor the database is asked.
    if (contexto.aba == TAbaRetorno::NFSe)
      retorno.descricaoSituacao = retorno.situacao;
    else
      retorno.descricaoSituacao = contexto.descricaoSituacao ? contexto.descricaoSituacao(retorno.situacao)
                                                             : descricaoSituacaoNFe(retorno.situacao);
  }
}

}  // namespace

namespace {

// Rules on the situation word, first match; a word no rule names stays as the service wrote it.
std::string LetraPelaPalavra(const std::string& situacao, const std::string& u, bool autorizado, bool epec) {
  if (u == "ENCERRADA") return std::string("E");
  if (u == "AUTORIZADA") return std::string("A");
  if (u == "CANCELADA") return std::string("C");
  if (u == "DENEGADA") return std::string("G");
  // The order matters for "REJEITADA": it gives D only when the text lacks "AUTORIZADO" and the
  // document is not EPEC, otherwise it falls to the next rule and gives P. "INUTILIZADA" has no
  // second rule, so in that case it is returned unchanged.
  if ((u == "REJEITADA" || u == "INUTILIZADA") && !autorizado && !epec) return std::string("D");
  if (u == "REJEITADA") return std::string("P");
  if (u == "RECEBIDA" && (autorizado || epec)) return std::string("P");
  return situacao;
}

}  // namespace

std::string situacaoRetorno(const std::string& situacao, const std::string& descricaoRetorno, bool epec,
                            TAbaRetorno aba) {
  // Upper-cased so that the searches ignore the service's case. A text with "Duplicidade" gives P
  // even for the word "Autorizada", because the overrides return before the word is looked at.
  const std::string r = UpperCase(descricaoRetorno);
  // Overrides on the status text, whatever the word gave.
  if (Contem(r, "INDEVIDO") || Contem(r, "EXISTE CT-E JA AUTORIZADO") || Contem(r, "LOTE EM PROCESSAMENTO") ||
      Contem(r, "DUPLICIDADE") || (Contem(r, "POSTERIOR A DATA/HORA") && aba == TAbaRetorno::MDFe))
    return std::string("P");
  return LetraPelaPalavra(situacao, UpperCase(situacao), Contem(r, "AUTORIZADO"), epec);
}

// With ";" the text "a;b;c" gives "a" and leaves "b;c", while "c" alone gives "" and stays. An
// empty delimiter matches at position 0, so it gives "" and removes nothing.
std::string CampoRetorno(std::string& s, const std::string& d) {
  const size_t posicao = s.find(d);
  if (posicao == std::string::npos) return "";
  std::string campo = s.substr(0, posicao);
  s.erase(0, posicao + d.size());
  return campo;
}

std::string CampoOuRestoRetorno(std::string& s, const std::string& d) {
  const size_t posicao = s.find(d);
  std::string campo = posicao == std::string::npos ? s : s.substr(0, posicao);
  s.erase(0, posicao == std::string::npos ? s.size() : posicao + d.size());
  return campo;
}

std::string LerCamposRetorno(const std::string& linha, const std::string& d, TRetornoManager& retorno) {
  // Each read shortens this copy, so a field's place in the list is its place in the line. Two
  // delimiters in a row give an empty field and keep the later ones aligned.
  std::string s = linha;
  retorno.protocolo = CampoRetorno(s, d);
  retorno.chaveAcesso = CampoRetorno(s, d);
  retorno.digitoChaveAcesso = Copy(retorno.chaveAcesso, Length(retorno.chaveAcesso), 1);
  retorno.codigoRetorno = CampoRetorno(s, d);
  retorno.descricaoRetorno = CampoRetorno(s, d);
  retorno.situacao = CampoRetorno(s, d);
  retorno.eMailEnviado = CampoRetorno(s, d);
  retorno.destinatariosEmail = CampoRetorno(s, d);
  retorno.dataCancelamento = CampoRetorno(s, d);
  retorno.dataAutorizacao = CampoRetorno(s, d);
  retorno.numero_documento = CampoRetorno(s, d);
  // From here the end of the line may close a field. A rest of "1" gives series "1" and leaves
  // nothing, so the cancellation protocol is empty and so is the returned text.
  retorno.serie_documento = CampoOuRestoRetorno(s, d);
  retorno.protocoloCancelamento = CampoOuRestoRetorno(s, d);
  return s;
}

void LerRetornoManager(const std::string& linha, double id, TRetornoManager& retorno, const TContextoRetorno& contexto) {
  try {
    LerCampos(linha, id, retorno, contexto);
  } catch (const std::exception& erro) {
    throw Exception(std::string("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r") +
                    erro.what());
  }
}

bool contingenciaAceita(const std::string& nomeModo, const std::string& linha) {
  // Mode names must match exactly, while the line is compared in upper case. The words and codes
  // below are searched in the whole line, not in a particular field.
  if (nomeModo != "FS-DA" && nomeModo != "CONTINGENCIA" && nomeModo != "DPEC" && nomeModo != "EPEC") return false;
  const std::string a = UpperCase(linha);
  if (nomeModo == "FS-DA") return Contem(a, "REGISTRADA") && Contem(a, "999");
  if (nomeModo == "CONTINGENCIA") return Contem(a, "REGISTRADA");
  if (nomeModo == "DPEC") return Contem(a, "DPEC") && Contem(a, "124") && Contem(a, "RECEBIDO");
  // "ENVIAD" matches both "ENVIADO" and "ENVIADA".
  if (nomeModo == "EPEC")
    return Contem(a, "EPEC") && Contem(a, "124") && (Contem(a, "RECEBIDO") || Contem(a, "ENVIAD"));
  return false;
}

void TratarRetornoManager(double id, const std::string& chave, TRetornoManager& retorno, bool consultarNovamente,
                          const std::string& nomeModo, const std::string& linha, const TContextoRetorno& contexto) {
  try {
    retorno.id_documento = id;
    const bool aceita = contingenciaAceita(nomeModo, linha);
    if (consultarNovamente) {
      // Calling an unassigned std::function would throw std::bad_function_call, whose text says
      // nothing about the missing consult.
      if (!contexto.consultarDocumento) throw Exception("Consulta do documento por chave não disponível");
      contexto.consultarDocumento(chave, retorno, id);
    } else {
      LerRetornoManager(linha, id, retorno, contexto);
    }
    // Set again because the consult receives the record by reference and may have changed the id.
    retorno.id_documento = id;

    // Must come before the block below, which replaces both code and text: an accepted contingency
    // therefore never shows this advice.
    if (retorno.EPEC && retorno.codigoRetorno == "468") retorno.descricaoRetorno += std::string("\r") + kEsperaEPEC;

    // Mode "EPEC", for example, ends with code "124", situation "P" and the text "NFe emitida em
    // Contingência EPEC", whatever was parsed or consulted before.
    if (aceita) {
      const bool registrada = nomeModo == "FS-DA" || nomeModo == "CONTINGENCIA";
      retorno.codigoRetorno = std::string(registrada ? "999" : "124");
      retorno.situacao = std::string("P");
      retorno.descricaoSituacao = std::string("Processamento");
      retorno.descricaoRetorno =
          nomeModo == "CONTINGENCIA" ? "MDFe emitido em Contingência" : "NFe emitida em Contingência " + nomeModo;
      retorno.descricaoFormaEmissao = nomeModo;
    }
  } catch (const std::exception& erro) {
    throw Exception(std::string("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \r") +
                    erro.what());
  }
}

// Runs one query per call; LerCampos comes here only when the context has no descricaoSituacao.
std::string descricaoSituacaoNFe(const std::string& letra) {
  data::Query query;
  query.SQL.SetText("SELECT SUBSTR(korva_nfe.descricao_situacao(:situacao), 1, 100) descricao FROM dual");
  query.ParamByName("situacao").SetAsString(letra);
  query.Open();
  return query.FieldByName("descricao").AsString();
}

TLinhaLog linhaRetornoNFe(const TRetornoManager& retorno, const std::string& tipo) {
  const std::string& s = retorno.situacao;
  const std::string& forma = retorno.descricaoFormaEmissao;
  const std::string simples = tipo + ": " + retorno.numero_documento + " : " + retorno.descricaoRetorno;
  const std::string comCodigo =
      tipo + ": " + retorno.numero_documento + " : Código " + Trim(retorno.codigoRetorno) + "  " + retorno.descricaoRetorno;
  const bool contingencia = forma == "FS-DA" || forma == "DPEC" || forma == "SCAN" || forma == "EPEC";
  // Tested before the red rule, which also takes P: with "EPEC" as form of emission P is green and
  // shows no code, with an empty form it is red and shows "Código".
  if ((s == "P" && contingencia) || s == "C") return {simples, clGreen};
  if (s == "P" || s == "D" || s == "G") return {comCodigo, clRed};
  // Takes the words that no rule turned into a letter, and the empty situation.
  if (s != "A") return {comCodigo, clBlack};
  return {simples, clGreen};
}

void exibirRetornoNFe(const TRetornoManager& retorno, const std::string& tipo,
                      const std::function<void(const std::string&, TColor)>& exibirLog) {
  // Without a log callback the call does nothing.
  if (!exibirLog) return;
  const TLinhaLog linha = linhaRetornoNFe(retorno, tipo);
  exibirLog(linha.texto, linha.cor);
}

}  // namespace korva::edoc
