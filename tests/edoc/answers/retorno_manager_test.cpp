// Answer lines of the document service read into TRetornoManager: fields, situation letters,
// EPEC detection, the contingency normaliser and the log line of each answer.
#include "edoc/answers/retorno_manager.h"

#include <gtest/gtest.h>

#include "edoc/service/edoc_test_database.h"

namespace korva::edoc {
namespace {

// cUF, year-month, CNPJ, model, series, number, emission form, code, check digit.
std::string Chave(const std::string& modelo, char forma) {
  // The pieces add up to 2+4+14+2+3+9+1+8+1 = 44 digits, which puts the emission form at the 35th.
  // The closing "9" is a fixed check digit, not one worked out from the others.
  return "35" "2401" "12345678000195" + modelo + "001" "000000123" + std::string(1, forma) + "12345678" "9";
}

const std::string kNormal = Chave("55", '1');
const std::string kEpec = Chave("55", '4');
// Carries the same emission digit as kEpec, so the two differ only in the model.
const std::string kCte = Chave("57", '4');

// An NF-e batch-consult line: the 13 fields, each followed by "|".
std::string Linha(const std::string& chave, const std::string& cstat, const std::string& xmotivo,
                  const std::string& situacao, const std::string& xml = "") {
  // The fixed values are the ones ReadsEveryFieldOfAnAuthorisedNote compares with. The
  // cancellation date comes before the authorisation date, and the two differ so that a swap would
  // show.
  return "135240000012345|" + chave + "|" + cstat + "|" + xmotivo + "|" + situacao +
         "|S|dest@cliente.com.br|02/01/2024 10:00:00|01/01/2024 09:30:15|123|1|135240000099999|" + xml + "|";
}

// The lookup is a stub that needs no database; its "desc " prefix shows in the result that the
// description came through it.
TContextoRetorno Contexto(TAbaRetorno aba = TAbaRetorno::NFe) {
  TContextoRetorno contexto;
  contexto.delimitador = "|";
  contexto.aba = aba;
  contexto.descricaoSituacao = [](const std::string& letra) { return "desc " + letra; };
  return contexto;
}

// The id 42 is passed beside the line, not read from it.
TRetornoManager Ler(const std::string& linha, TAbaRetorno aba = TAbaRetorno::NFe) {
  TRetornoManager retorno;
  LerRetornoManager(linha, 42, retorno, Contexto(aba));
  return retorno;
}

TEST(LerRetornoManager, ReadsEveryFieldOfAnAuthorisedNote) {
  const TRetornoManager r =
      Ler(Linha(kNormal, "100", "Autorizado o uso da NF-e", "AUTORIZADA",
                "<![CDATA[<nfeProc versao=\"4.00\"><NFe/></nfeProc>]]>"));
  EXPECT_EQ(r.id_documento, 42);
  EXPECT_EQ(r.protocolo, "135240000012345");
  EXPECT_EQ(r.chaveAcesso, kNormal);
  // This digit, the emission form and the model are not fields of the line; they are expected to
  // be cut out of the access key.
  EXPECT_EQ(r.digitoChaveAcesso, "9");
  EXPECT_EQ(r.formaEmissao, "1");
  EXPECT_EQ(r.modeloDocumento, "55");
  EXPECT_EQ(r.codigoRetorno, "100");
  EXPECT_EQ(r.descricaoRetorno, "Autorizado o uso da NF-e");
  EXPECT_EQ(r.situacao, "A");
  EXPECT_EQ(r.descricaoSituacao, "desc A");
  EXPECT_EQ(r.eMailEnviado, "S");
  EXPECT_EQ(r.destinatariosEmail, "dest@cliente.com.br");
  EXPECT_EQ(r.dataCancelamento, "02/01/2024 10:00:00");
  EXPECT_EQ(r.dataAutorizacao, "01/01/2024 09:30:15");
  EXPECT_EQ(r.numero_documento, "123");
  EXPECT_EQ(r.serie_documento, "1");
  EXPECT_EQ(r.protocoloCancelamento, "135240000099999");
  // The CDATA wrapper is expected to be gone and the XML inside it untouched.
  EXPECT_EQ(r.xmlDestinatario, "<nfeProc versao=\"4.00\"><NFe/></nfeProc>");
  EXPECT_FALSE(r.EPEC);
}

TEST(LerRetornoManager, SituationLetters) {
  struct Caso {
    std::string chave;
    const char* xmotivo;
    const char* situacao;
    const char* letra;
    // The default lets NF-e rows leave the tab out; only the MDF-e rows name it.
    TAbaRetorno aba = TAbaRetorno::NFe;
  };
  // The letter depends on the situation word and the reason text together: REJEITADA gives "D" for
  // an invalid CNPJ but "P" when the text says the note is already AUTORIZADO. A word with no
  // letter of its own comes back unchanged, as RECEBIDA does. The same "Data posterior" text gives
  // "D" on the NF-e tab and "P" on the MDF-e one.
  const Caso casos[] = {
      {kNormal, "Autorizado o uso da NF-e", "AUTORIZADA", "A"},
      {kNormal, "Autorizado o uso", "autorizada", "A"},
      {kNormal, "Cancelamento homologado", "CANCELADA", "C"},
      {kNormal, "Uso Denegado", "DENEGADA", "G"},
      {kNormal, "Rejeição: CNPJ do destinatário inválido", "REJEITADA", "D"},
      {kNormal, "Rejeição: NF-e já está AUTORIZADO", "REJEITADA", "P"},
      {kNormal, "Inutilização homologada", "INUTILIZADA", "D"},
      {kNormal, "Numeração AUTORIZADO", "INUTILIZADA", "INUTILIZADA"},
      {kNormal, "Rejeição: Duplicidade de NF-e", "REJEITADA", "P"},
      {kNormal, "Lote em processamento", "AUTORIZADA", "P"},
      {kNormal, "Lote recebido com sucesso", "RECEBIDA", "RECEBIDA"},
      {kNormal, "Uso AUTORIZADO", "RECEBIDA", "P"},
      {kNormal, "Uso indevido", "REJEITADA", "P"},
      {kNormal, "Existe CT-e ja autorizado", "REJEITADA", "P"},
      {kEpec, "Rejeição: sem autorização", "REJEITADA", "P"},  // EPEC note: held, not typed again
      {kEpec, "Evento registrado", "RECEBIDA", "P"},
      {kNormal, "Data posterior a data/hora de recebimento", "REJEITADA", "D"},
      {kNormal, "Data posterior a data/hora de recebimento", "REJEITADA", "P", TAbaRetorno::MDFe},
      {kNormal, "Encerramento homologado", "ENCERRADA", "E", TAbaRetorno::MDFe},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.situacao) + " / " + caso.xmotivo);
    // The code stays "999" in each row, so only the text, the situation, the key and the tab can
    // account for a different letter.
    EXPECT_EQ(Ler(Linha(caso.chave, "999", caso.xmotivo, caso.situacao), caso.aba).situacao, caso.letra);
  }
}

TEST(LerRetornoManager, EpecIsAModel55NoteMarkedByTextOrByTheKeysEmissionDigit) {
  EXPECT_TRUE(Ler(Linha(kEpec, "136", "Evento registrado", "RECEBIDA")).EPEC);
  // The emission digit is 4 here as well, so it is model 57 that rules EPEC out.
  EXPECT_FALSE(Ler(Linha(kCte, "136", "Evento registrado", "RECEBIDA")).EPEC);
  EXPECT_FALSE(Ler(Linha(kNormal, "136", "Evento registrado", "RECEBIDA")).EPEC);
  EXPECT_TRUE(Ler(Linha(kNormal, "136", "Evento EPEC registrado", "RECEBIDA")).EPEC);
  // Differs from the line above by one blank: EPEC glued to the word before it does not count as
  // the mark.
  EXPECT_FALSE(Ler(Linha(kNormal, "136", "EventoEPEC registrado", "RECEBIDA")).EPEC);
}

TEST(LerRetornoManager, ShortLinesAndOtherTabs) {
  // The series and the cancellation protocol take the rest when their delimiter is missing.
  TRetornoManager r = Ler("p|" + kNormal + "|100|ok|AUTORIZADA|N||||7|2");
  // The line ends right after the series, with no closing delimiter: "7" is the tenth field and
  // "2" the eleventh.
  EXPECT_EQ(r.numero_documento, "7");
  EXPECT_EQ(r.serie_documento, "2");
  EXPECT_EQ(r.protocoloCancelamento, "");
  r = Ler("p|" + kNormal + "|100");
  // The return code has no closing delimiter either, yet it is expected empty and not "100". The
  // leniency shown above for the series does not extend to this field.
  EXPECT_EQ(r.codigoRetorno, "");
  EXPECT_EQ(r.situacao, "");
  EXPECT_EQ(r.descricaoSituacao, "");

  r = Ler("p|" + kCte + "|100|ok|AUTORIZADA|N||||7|2|pc|<![CDATA[<cteProc>x</cteProc>]]>|", TAbaRetorno::CTe);
  EXPECT_EQ(r.xmlDestinatario, "<cteProc>x</cteProc>");
  r = Ler("p|" + kNormal + "|100|ok|ENCERRADA|N||||7|2|pc|05/01/2024 08:00:00|pe|", TAbaRetorno::MDFe);
  // On the MDF-e tab the two places after the cancellation protocol hold the closing date and
  // protocol, so no XML is expected.
  EXPECT_EQ(r.dataEncerramento, "05/01/2024 08:00:00");
  EXPECT_EQ(r.protocoloEncerramento, "pe");
  EXPECT_EQ(r.xmlDestinatario, "");
  r = Ler("p|" + kNormal + "|100|ok|AUTORIZADA|N||||7|2|pc|", TAbaRetorno::NFSe);
  // The plain letter, not "desc A": on this tab the lookup's text is not used.
  EXPECT_EQ(r.descricaoSituacao, "A");
  // A truncated XML keeps what came, without the wrapper.
  r = Ler("p|" + kNormal + "|100|ok|AUTORIZADA|N||||7|2|pc|<![CDATA[<nfeProc><NFe>]]>|");
  // With no closing nfeProc tag, only the opening of the CDATA is removed; its "]]>" and the last
  // delimiter stay at the end of the text.
  EXPECT_EQ(r.xmlDestinatario, "<nfeProc><NFe>]]>|");
}

TEST(LerRetornoManager, ALookupFailureIsRaisedWithThePrefixAndKeepsTheFields) {
  TContextoRetorno contexto = Contexto();
  contexto.descricaoSituacao = [](const std::string&) -> std::string { throw Exception("ORA-00942: tabela"); };
  // Declared outside the try so that the fields filled before the exception can still be examined
  // after it.
  TRetornoManager retorno;
  try {
    LerRetornoManager(Linha(kNormal, "100", "ok", "AUTORIZADA"), 1, retorno, contexto);
    FAIL();
  } catch (const Exception& erro) {
    EXPECT_EQ(erro.Message(),
              "Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \rORA-00942: tabela");
  }
  // The letter is there although its description failed, so it has to be stored before the lookup
  // is called.
  EXPECT_EQ(retorno.situacao, "A");
  EXPECT_EQ(retorno.protocolo, "135240000012345");
}

// Runs each answer under a contingency mode and checks whether it is rewritten as "Processamento"
// or left as read.
TEST(TratarRetornoManager, AcceptedContingenciesBecomeProcessing) {
  struct Caso {
    const char* modo;
    std::string linha;
    bool aceita;
    const char* codigo;
    const char* descricao;
  };
  // For a REJEITADA answer in EPEC mode the code decides: 124 is accepted, 135 is not.
  // CONTINGENCIA replaces the code it received, "1" becoming "999". The last two rows show that a
  // normal or empty mode accepts nothing, even for a line that EPEC mode would take.
  const Caso casos[] = {
      {"EPEC", Linha(kEpec, "124", "EPEC autorizado e ENVIADO", "RECEBIDA"), true, "124",
       "NFe emitida em Contingência EPEC"},
      {"EPEC", Linha(kEpec, "124", "EPEC recebido", "REJEITADA"), true, "124", "NFe emitida em Contingência EPEC"},
      {"EPEC", Linha(kEpec, "135", "EPEC recebido", "REJEITADA"), false, nullptr, nullptr},
      {"FS-DA", Linha(kNormal, "999", "Nota registrada", "REGISTRADA"), true, "999", "NFe emitida em Contingência FS-DA"},
      {"DPEC", Linha(kNormal, "124", "DPEC recebido", "RECEBIDA"), true, "124", "NFe emitida em Contingência DPEC"},
      {"CONTINGENCIA", Linha(kNormal, "1", "MDF-e registrada", "X"), true, "999", "MDFe emitido em Contingência"},
      {"Normal", Linha(kNormal, "999", "Nota registrada", "REGISTRADA"), false, nullptr, nullptr},
      {"", Linha(kEpec, "124", "EPEC recebido", "RECEBIDA"), false, nullptr, nullptr},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.modo) + " " + caso.linha);
    TRetornoManager retorno;
    TratarRetornoManager(77, kEpec, retorno, false, caso.modo, caso.linha, Contexto());
    // Checked before the split, because the id must be set for refused answers too.
    EXPECT_EQ(retorno.id_documento, 77);
    if (!caso.aceita) {
      // An empty emission description is the sign of a refused row. Leaving the loop here also
      // keeps the null expectations from being compared.
      EXPECT_EQ(retorno.descricaoFormaEmissao, "");
      continue;
    }
    EXPECT_EQ(retorno.codigoRetorno, caso.codigo);
    EXPECT_EQ(retorno.situacao, "P");
    EXPECT_EQ(retorno.descricaoSituacao, "Processamento");
    EXPECT_EQ(retorno.descricaoRetorno, caso.descricao);
    EXPECT_EQ(retorno.descricaoFormaEmissao, caso.modo);
  }
}

TEST(TratarRetornoManager, EpecCode468AsksToWaitAndConsultAgainUsesTheKey) {
  TRetornoManager retorno;
  TratarRetornoManager(5, kEpec, retorno, false, "Normal", Linha(kEpec, "468", "Rejeição: aguarde", "REJEITADA"),
                       Contexto());
  // The original reason is kept and the request to wait is added after a carriage return.
  EXPECT_EQ(retorno.descricaoRetorno,
            "Rejeição: aguarde\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a "
            "Trasmissão da NFe Novamente.");

  TContextoRetorno contexto = Contexto();
  std::string consultada;
  // Stands in for the service: it notes the key it was asked for and fills the result from a
  // made-up authorised line. It captures local variables by reference, so it must not outlive this
  // test.
  contexto.consultarDocumento = [&](const std::string& chave, TRetornoManager& r, double id) {
    consultada = chave;
    LerRetornoManager(Linha(chave, "100", "Autorizado", "AUTORIZADA"), id, r, Contexto());
  };
  TRetornoManager outro;
  // "OK" is not an answer line, so with the flag set to true the fields can only come from the
  // consultation.
  TratarRetornoManager(6, kNormal, outro, true, "", "OK", contexto);
  EXPECT_EQ(consultada, kNormal);
  EXPECT_EQ(outro.situacao, "A");
  EXPECT_EQ(outro.id_documento, 6);

  contexto.consultarDocumento = [](const std::string&, TRetornoManager&, double) { throw Exception("sem rede"); };
  try {
    TratarRetornoManager(6, kNormal, outro, true, "", "OK", contexto);
    FAIL();
  } catch (const Exception& erro) {
    // The prefix here speaks of "esta NFe", while a failed lookup in LerRetornoManager says "este
    // documento"; the two texts are not interchangeable.
    EXPECT_EQ(erro.Message(), "Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \rsem rede");
  }
}

TEST(ExibirRetornoNFe, ColourAndTextByTheSituation) {
  struct Caso {
    const char* situacao;
    const char* forma;
    const char* texto;
    TColor cor;
  };
  // The emission form tips the colour for "P": green with EPEC, red without it. "G" stays red even
  // with FS-DA. Green lines leave the return code out, while red and black ones show it.
  const Caso casos[] = {
      {"A", "", "NFe: 123 : Autorizado", clGreen},
      {"C", "", "NFe: 123 : Autorizado", clGreen},
      {"P", "EPEC", "NFe: 123 : Autorizado", clGreen},
      {"P", "", "NFe: 123 : Código 100  Autorizado", clRed},
      {"D", "", "NFe: 123 : Código 100  Autorizado", clRed},
      {"G", "FS-DA", "NFe: 123 : Código 100  Autorizado", clRed},
      {"RECEBIDA", "", "NFe: 123 : Código 100  Autorizado", clBlack},
  };
  for (const Caso& caso : casos) {
    TRetornoManager retorno;
    retorno.situacao = caso.situacao;
    retorno.descricaoFormaEmissao = caso.forma;
    retorno.numero_documento = "123";
    // The blanks around the code make the expected text pin the spacing as well: one blank before
    // 100 and two after it.
    retorno.codigoRetorno = " 100 ";
    retorno.descricaoRetorno = "Autorizado";
    const TLinhaLog linha = linhaRetornoNFe(retorno, "NFe");
    EXPECT_EQ(linha.texto, caso.texto) << caso.situacao;
    EXPECT_EQ(linha.cor, caso.cor) << caso.situacao;
  }
}

TEST(DescricaoSituacaoNFe, ReadsTheDatabaseFunction) {
  // Must exist before the calls below, which are given no connection.
  test::EDocTestDatabase db;
  EXPECT_EQ(descricaoSituacaoNFe("A"), "Autorizada");
  EXPECT_EQ(descricaoSituacaoNFe("D"), "Digitação");
  // A letter the database does not know gives an empty text, not an exception.
  EXPECT_EQ(descricaoSituacaoNFe("X"), "");
  // No lookup is set this time, so the description has to come from the database function:
  // DENEGADA becomes "G", and that reads "Denegada".
  TContextoRetorno contexto;
  contexto.delimitador = "|";
  TRetornoManager retorno;
  LerRetornoManager(Linha(kNormal, "110", "Uso Denegado", "DENEGADA"), 1, retorno, contexto);
  EXPECT_EQ(retorno.descricaoSituacao, "Denegada");
}

}  // namespace
}  // namespace korva::edoc
