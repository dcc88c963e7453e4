/*
 * Decides whether an imported NF-e or CT-e may become an inbound invoice, reading the document's
 * XML and the company registers. ParteDoDocumento extracts the party, EmpresaDaParte turns it into
 * a company, and that company's code is the `empresa` the later checks filter by. A refusal
 * travels as an Exception whose text is ready for the clerk; returning normally means the check
 * passed. The checks keep no state between calls, and the queries here only read, so a refusal
 * leaves nothing to undo in this code.
 */
#include "purchasing/xml_import/admissao_documento.h"

#include <ctime>
#include <set>
#include <vector>

#include "frame/falha_servico.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "purchasing/inbound/nota_entrada_semelhante.h"
#include "purchasing/inbound/servicos_nota_entrada.h"
#include "purchasing/xml_import/xml_document.h"
#include "purchasing/xml_import/xml_valores.h"

namespace korva::purchasing {

namespace {

// The permission comes back as a column instead of a filter, so that EmpresaDaParte can tell a
// CNPJ that is not registered from a company the user may not use. The ordering makes its choice
// of the first permitted company repeatable.
constexpr const char* kSqlEmpresasDoCnpj = R"(SELECT CODIGO_EMPRESA,
       UF,
       KORVA.SO_NUMERO(INSCRICAO_ESTADUAL) IE,
       KORVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) PERMITIDA
  FROM KORVA_FIS.EMPRESA
 WHERE KORVA.SO_NUMERO(CGC) = :CNPJ
 ORDER BY CODIGO_EMPRESA)";

// Filtered by company: the same key booked in another company does not count as a duplicate.
constexpr const char* kSqlNotaDaChave = R"(SELECT N.NOTA_ENTRADA, N.DATA_ENTRADA
  FROM KORVA_MAT.NOTA_ENTRADA N
 WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND N.CHAVE_ACESSO_NFE = :CHAVE
 ORDER BY N.SEQUENCIAL_NOTA_ENTRADA)";

// The latest situation the company's received documents give the key.
constexpr const char* kSqlSituacaoRecebida = R"(SELECT UPPER(TRIM(M.SITUACAO_NFE))
  FROM KORVA_FIS.MDE_CONSULTARETORNO M
 WHERE M.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND M.CHAVE = :CHAVE
   AND TRIM(M.SITUACAO_NFE) IS NOT NULL
 ORDER BY M.ID_MDECONSULTARETORNO DESC)";

constexpr const char* kSqlConsultaChaveAtiva =
    "SELECT NVL(CONSULTA_CHAVE_ACESSO_SEFAZ, 0) FROM KORVA_MAT.NOTA_ENTRADA_PARAMETROS "
    "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

// The outer join keeps the company's row, and so its CNPJ, when it has no parameters row; the
// group is then null.
constexpr const char* kSqlGrupoRepositorio = R"(SELECT P.XML_GRUPO, KORVA.SO_NUMERO(E.CGC) CNPJ
  FROM KORVA_FIS.EMPRESA E
       LEFT JOIN KORVA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA
 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

constexpr const char* kRepositorioXml = "O repositório de XML (IZOR)";

// The statuses of a denial of use: the general one, the authority's base holding the document
// denied, and the irregularities of the issuer, the recipient (NF-e) or the parties of a CT-e.
const std::set<std::string> kDenegacoes = {"110", "205", "301", "302", "303", "304", "305", "306"};

// The CNPJ wins when both are filled. A CPF therefore travels in the same `cnpj` field and is
// compared with the companies' CGC like any other number.
std::string CnpjOuCpf(const ElementoXml& parte) {
  const std::string cnpj = Trim(parte.Texto("CNPJ"));
  return cnpj.empty() ? Trim(parte.Texto("CPF")) : cnpj;
}

// Reducing the registration to digits makes it comparable with the query's IE column, and turns a
// text such as "ISENTO" into an empty one, which EmpresaDaParte treats as no registration given.
ParteDestinataria Parte(const ElementoXml& elemento, const char* papel) {
  return {CnpjOuCpf(elemento), OnlyDigits(elemento.Texto("IE")), papel};
}

std::string Identificacao(const ParteDestinataria& parte) {
  return "O " + parte.papel + " do documento (CNPJ " + parte.cnpj + ")";
}

}  // namespace

ParteDestinataria ParteDoDocumento(const pugi::xml_node& raiz, bool cte) {
  const ElementoXml documento(raiz, cte ? kNamespaceCTe : kNamespaceNFe);
  // A processed document (nfeProc, cteProc) holds the document; a bare one is it.
  const char* nome = cte ? "CTe" : "NFe";
  // Starting from the signed document lets the paths below be the same for both kinds of root.
  const ElementoXml assinado = NomeLocal(raiz) == nome ? documento : documento.Filho(nome);
  if (!cte) return Parte(assinado.Caminho("infNFe/dest"), "destinatário");

  const ElementoXml infCte = assinado.Filho("infCte");
  const ElementoXml ide = infCte.Filho("ide");
  // `toma4` carries the taker's own data, so it is read directly; `toma3` only holds a code
  // pointing to another party of the CT-e.
  if (const ElementoXml outro = ide.Filho("toma4"); outro.Existe()) return Parte(outro, "tomador do serviço");
  ElementoXml toma3 = ide.Filho("toma3");
  if (!toma3.Existe()) toma3 = ide.Filho("toma03");  // the earliest layout's name
  const std::string toma = Trim(toma3.Texto("toma"));
  // The order is the code's meaning: the digit is the index, so "2" gives index 2, `receb`.
  // Reordering the list would book documents to the wrong party.
  const char* partes[] = {"rem", "exped", "receb", "dest"};
  // The length and range test keeps the index within the four entries; an empty or other code
  // falls through to the recipient.
  if (toma.size() == 1 && toma[0] >= '0' && toma[0] <= '3')
    return Parte(infCte.Filho(partes[toma[0] - '0']), "tomador do serviço");
  return Parte(infCte.Filho("dest"), "destinatário");
}

EmpresaDestino EmpresaDaParte(const ParteDestinataria& parte) {
  struct Empresa {
    double codigo;
    std::string texto, uf, ie;
    bool permitida;
  };
  // All companies of the CNPJ are gathered first, because the choice below needs to know whether
  // any of them matches before considering the ones without a registration.
  std::vector<Empresa> empresas;
  const auto consulta = ConsultaSQL(kSqlEmpresasDoCnpj, {{"CNPJ", Variant(OnlyDigits(parte.cnpj))}});
  for (; !consulta->Eof(); consulta->Next())
    empresas.push_back({consulta->FieldByName("CODIGO_EMPRESA").AsFloat(),
                        consulta->FieldByName("CODIGO_EMPRESA").AsString(), consulta->FieldByName("UF").AsString(),
                        consulta->FieldByName("IE").AsString(), consulta->FieldByName("PERMITIDA").AsInteger() == 1});
  if (empresas.empty())
    throw Exception(Identificacao(parte) + " não é uma empresa cadastrada. Importação não realizada.");

  // The state registration tells apart the establishments of one CNPJ: the document is booked
  // by the company of its registration, else by one that has none registered, never by another
  // registration's.
  std::vector<Empresa> candidatas;
  // With companies 1 (IE 111), 2 (IE 222) and 3 (no IE), a document with IE 222 keeps only 2, one
  // with IE 999 keeps only 3, and one without IE keeps all three.
  if (!parte.ie.empty()) {
    for (const Empresa& empresa : empresas)
      if (empresa.ie == parte.ie) candidatas.push_back(empresa);
    if (candidatas.empty())
      for (const Empresa& empresa : empresas)
        if (empresa.ie.empty()) candidatas.push_back(empresa);
    if (candidatas.empty())
      throw Exception("O " + parte.papel + " do documento (CNPJ " + parte.cnpj + ", inscrição estadual " + parte.ie +
                      ") não é uma empresa cadastrada: nenhuma empresa desse CNPJ tem essa inscrição estadual. "
                      "Importação não realizada.");
  } else {
    candidatas = empresas;
  }
  // Permission is tested only among the candidates. If the company of the registration is barred
  // to the user, the import stops; it does not move on to a permitted company with another
  // registration or none.
  for (const Empresa& empresa : candidatas)
    if (empresa.permitida) return {empresa.codigo, empresa.uf};
  // `front()` is valid here: each branch above either leaves at least one candidate or has thrown.
  throw Exception(Identificacao(parte) + " é a empresa " + candidatas.front().texto +
                  ", que o usuário não tem permissão de utilizar. Importação não realizada.");
}

void VerificaProtocolo(const pugi::xml_node& raiz, bool cte) {
  const ElementoXml documento(raiz, cte ? kNamespaceCTe : kNamespaceNFe);
  const ElementoXml protocolo = documento.Caminho(cte ? "protCTe/infProt" : "protNFe/infProt");
  if (!protocolo.Existe()) return;
  const std::string situacao = Trim(protocolo.Texto("cStat"));
  // Only these two statuses pass. A protocol that is present but has an empty status is refused,
  // unlike a document with no protocol at all.
  if (situacao == "100" || situacao == "150") return;
  const std::string motivo = Trim(protocolo.Texto("xMotivo"));
  const std::string status = "cStat " + situacao + (motivo.empty() ? "" : " - " + motivo);
  // The set only chooses the wording: 302 is reported as a denial, 101 as not being an
  // authorisation, and both stop the import.
  if (kDenegacoes.count(situacao) != 0)
    throw Exception("O documento não pode ser importado: a SEFAZ denegou o seu uso (" + status +
                    "). Importação não realizada.");
  throw Exception("O documento não pode ser importado: o seu protocolo não é uma autorização de uso (" + status +
                  "). Importação não realizada.");
}

std::string NotaComAMesmaChave(double empresa, const std::string& chave) {
  // A blank key identifies no document, so it never counts as a duplicate.
  if (Trim(chave).empty()) return "";
  const auto nota = ConsultaSQL(kSqlNotaDaChave, {{"CODIGO_EMPRESA", Variant(empresa)}, {"CHAVE", Variant(Trim(chave))}});
  if (nota->IsEmpty()) return "";
  return "Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: " +
         nota->FieldByName("NOTA_ENTRADA").AsString() + "\r" + "Data de Entrada: " +
         nota->FieldByName("DATA_ENTRADA").AsString() + "\r" + "Chave de Acesso: " + Trim(chave);
}

void VerificaChaveNaoLancada(double empresa, const std::string& chave) {
  const std::string lancada = NotaComAMesmaChave(empresa, chave);
  if (!lancada.empty()) throw Exception(lancada);
}

void VerificaSituacaoRecebida(double empresa, const std::string& chave) {
  if (Trim(chave).empty()) return;
  const Variant situacao =
      ValorSQL(kSqlSituacaoRecebida, {{"CODIGO_EMPRESA", Variant(empresa)}, {"CHAVE", Variant(Trim(chave))}});
  // The query delivers the situation trimmed and in upper case, which this exact comparison relies
  // on.
  if (situacao.IsNullOrEmpty() || situacao.AsString() == "AUTORIZADA") return;
  throw Exception("Não é permitido gravar essa Nota pois ela se encontra " + situacao.AsString() +
                  " na SEFAZ! Por favor, verifique!");
}

void VerificaChaveNoRepositorio(double empresa, const std::string& chave, const std::string& modelo,
                                const std::string& emissao) {
  if (Trim(modelo) != "55" && Trim(modelo) != "NFe") return;
  const Variant ativa = ValorSQL(kSqlConsultaChaveAtiva, {{"CODIGO_EMPRESA", Variant(empresa)}});
  if (ativa.IsNullOrEmpty() || ativa.AsInteger() <= 0) return;
  const std::string digitos = Trim(chave);
  // Only a key of digits is looked up: it goes into the store's filter condition.
  if (digitos.empty() || !IsDigits(digitos)) return;
  // Shared opening of the two errors for a store that cannot be asked: no query service
  // registered, or a query that failed.
  const std::string naoVerificada = "Não é permitido gravar essa Nota com a Chave de acesso " + digitos +
                                    " pois ela se encontra com a situação NÃO VERIFICADA, na SEFAZ! Por favor,"
                                    "verifique! ";
  const auto& consultaNotasDestinadas = ServicosNotaEntrada().consultaNotasDestinadas;
  if (!consultaNotasDestinadas)
    throw Exception(naoVerificada + "Consulta de documentos destinados no repositório de XML (IZOR) não disponível.");
  const auto grupo = ConsultaSQL(kSqlGrupoRepositorio, {{"CODIGO_EMPRESA", Variant(empresa)}});
  char hoje[16];
  const std::time_t agora = std::time(nullptr);
  std::strftime(hoje, sizeof hoje, "%d/%m/%Y", std::localtime(&agora));
  std::vector<TNotaDestinada> notas;
  try {
    // The search runs from the emission date to today; without an emission date it covers today
    // alone.
    notas = consultaNotasDestinadas(grupo->FieldByName("XML_GRUPO").AsString(), grupo->FieldByName("CNPJ").AsString(),
                                    emissao.empty() ? hoje : emissao, hoje, 50, " chave like '" + digitos + "'");
  } catch (const std::exception& erro) {
    // A failed query blocks the save instead of letting the key through unchecked; the original
    // error is reworded for the clerk.
    std::string falha = FalhaServico(kRepositorioXml, erro);
    if (!EndsText(".", falha)) falha += ".";
    throw Exception(naoVerificada + falha);
  }
  // Returned notes are compared with the key again, so only an exact match can refuse. A key the
  // store does not return passes.
  for (const TNotaDestinada& nota : notas)
    if (Trim(nota.chave) == digitos && nota.situacao != "AUTORIZADA")
      throw Exception("Não é permitido gravar essa Nota pois ela se encontra " + nota.situacao +
                      " na SEFAZ! Por favor, verifique!");
}

// Compared without trimming, so the model must arrive clean: "57" gives "CTe", while "65" or an
// empty model gives "NF".
std::string EspecieDoModelo(const std::string& modelo) {
  return modelo == "55" || modelo == "NFe" ? "NFe" : modelo == "57" || modelo == "CTe" ? "CTe" : "NF";
}

void ConfirmaImportacaoSemelhante(double empresa, const Variant& parte, bool fornecedor, const std::string& numero,
                                  const std::string& serie, const std::string& modelo) {
  // A number that yields no value is asked about as 0.
  const Variant valor = NumeroXml(Trim(numero));
  // Asked also while the screen is driven without being shown.
  if (!ConfirmaNotaSemelhante({.empresa = Variant(empresa),
                               .parte = parte,
                               .fornecedor = fornecedor,
                               .numero = valor.IsNullOrEmpty() ? 0 : valor.AsDouble(),
                               .serie = Variant(serie),
                               .especie = Variant(EspecieDoModelo(modelo)),
                               .origem = Variant("M")}))
    throw Exception(" - Operação não realizada!");
}

}  // namespace korva::purchasing
