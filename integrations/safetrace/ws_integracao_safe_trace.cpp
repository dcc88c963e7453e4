/*
 * Exports a load list order by order: reads the company's parameters, builds each order's record,
 * stores its XML, hands the stored text to a dynamic library and judges the answer by its wording.
 * EnviaSafeTrace drives the other functions and stops at the first failure, which it turns into
 * status P, a queued notice and an exception. The text that is sent travels through the rows of
 * korva_ven.safetrace_pedido, not as an argument, so storing has to come before sending. The code
 * neither commits nor rolls back.
 */
#include "integrations/safetrace/ws_integracao_safe_trace.h"

#include <cmath>
#include <filesystem>

#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "platform/os/dynamic_library.h"
#include "platform/os/folders.h"
#include "platform/ui/dialogs.h"

namespace korva::integrations {

namespace {

constexpr const char* kBiblioteca = "DLLSafeTrace.dll";

// With ativo false the export is off and the other fields keep their defaults. With ativo true,
// LeParametros has checked that url, usuario, senha and destinatario are not empty. An idAutoTexto
// of 0 stands for no notice template.
struct ParametrosSafeTrace {
  bool ativo = false;
  std::string url, usuario, senha, destinatario;
  double idAutoTexto = 0;
};

ParametrosSafeTrace LeParametros(int CodigoEmpresa) {
  data::Query q;
  q.SQL.SetText(
      "SELECT integra_safe_trace, url_safe_trace, usuario_safe_trace, senha_safe_trace, destinatario_safe_trace,\n"
      "       id_auto_texto_safe_trace\n"
      "  FROM korva_ven.parametros WHERE codigo_empresa = :codigo_empresa");
  q.ParamByName("codigo_empresa").SetAsInteger(CodigoEmpresa);
  q.Open();
  ParametrosSafeTrace p;
  // Tested before the mandatory fields, so a company without a row or with the export off needs no
  // address or login. IsEmpty comes first because without a record there is no flag to read.
  if (q.IsEmpty() || q.FieldByName("integra_safe_trace").AsInteger() != 1) return p;
  p.ativo = true;
  p.url = q.FieldByName("url_safe_trace").AsString();
  // Trimmed before the checks below, so a login made of blanks counts as missing.
  p.usuario = Trim(q.FieldByName("usuario_safe_trace").AsString());
  p.senha = Trim(q.FieldByName("senha_safe_trace").AsString());
  p.destinatario = q.FieldByName("destinatario_safe_trace").AsString();
  p.idAutoTexto = q.FieldByName("id_auto_texto_safe_trace").IsNull() ? 0 : q.FieldByName("id_auto_texto_safe_trace").AsFloat();
  // These checks run before EnviaSafeTrace enters its try block: a missing parameter raises its
  // own message and neither changes the load list's status nor queues a notice.
  if (p.url.empty()) throw Exception("URL do webservice não está parametrizado!");
  if (p.usuario.empty()) throw Exception("O Usuário do webservice não está parametrizado!");
  if (p.senha.empty()) throw Exception("A Senha do webservice não está parametrizado!");
  if (p.destinatario.empty())
    throw Exception(
        "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!");
  return p;
}

// Runs one statement with its values bound by name. The names are given without the colon and must
// match the placeholders, as "romaneio" does for :romaneio.
void Executa(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& parametros) {
  data::Query comando;
  comando.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) comando.ParamByName(nome).SetValue(valor);
  comando.ExecSQL();
}

// Lets the callers choose between UPDATE and INSERT: true when the query yields at least one row
// for the key.
bool Existe(const std::string& sql, const std::string& parametro, double valor) {
  data::Query q;
  q.SQL.SetText(sql);
  q.ParamByName(parametro).SetAsFloat(valor);
  q.Open();
  return !q.IsEmpty();
}

using EnvioXML = const char* (*)(const char*, const char*, const char*, const char*);

}  // namespace

std::string ChamaDLLSafeTrace(const std::string& url, const std::string& xml, const std::string& usuario,
                              const std::string& senha) {
  // The file is looked for beside the host's executable before loading, so that its absence gets a
  // message of its own.
  const std::string caminho = os::IncludeTrailingSeparator(os::HostExecutableFolder()) + kBiblioteca;
  if (!std::filesystem::exists(caminho))
    throw Exception("DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.");
  DynamicLibrary biblioteca(caminho);
  // The cast has to agree with the library's export: four narrow strings in the order address,
  // XML, login, password. A missing export gives null, which must be caught before the call.
  const auto envio = reinterpret_cast<EnvioXML>(biblioteca.Find("envioXML"));
  if (envio == nullptr)
    throw Exception("Falha na comunicação com o WebService Safe Trace A biblioteca não exporta envioXML.");
  // Named locals keep the converted buffers alive while the library reads them through the c_str
  // pointers.
  const std::string url1252 = Utf8ToCp1252(url), xml1252 = Utf8ToCp1252(xml), usuario1252 = Utf8ToCp1252(usuario),
                    senha1252 = Utf8ToCp1252(senha);
  const char* resposta = envio(url1252.c_str(), xml1252.c_str(), usuario1252.c_str(), senha1252.c_str());
  // The answer is copied before the library goes.
  return resposta ? Cp1252ToUtf8(resposta) : std::string();
}

// Writes one row for the load list and one for each order in remessa. An update renews text, date
// and user but leaves situacao and enviado_manual as they were; a new row starts with E and 0.
void GravaRemessaSafeTrace(const safetrace::romaneio& remessa, double SequencialRomaneio) {
  std::string texto;
  try {
    // Built before any table is touched, in a try of its own, so that load-list data that cannot
    // be serialized is told apart from a failed write.
    texto = safetrace::GeraXMLSafeTrace(remessa);
  } catch (const std::exception& erro) {
    throw Exception(std::string("Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - ") +
                    erro.what());
  }
  try {
    if (Existe("SELECT 1 FROM korva_ven.safetrace WHERE sequencial_romaneio = :romaneio", "romaneio",
               SequencialRomaneio))
      Executa("UPDATE korva_ven.safetrace SET xml_remessa = :xml, data_geracao = SYSDATE, usuario_geracao = USER\n"
              " WHERE sequencial_romaneio = :romaneio",
              {{"xml", Variant(texto)}, {"romaneio", Variant(SequencialRomaneio)}});
    else
      Executa("INSERT INTO korva_ven.safetrace (id_safetrace, sequencial_romaneio, xml_remessa, data_geracao,\n"
              "       usuario_geracao, situacao, enviado_manual)\n"
              "VALUES (korva_ven.sq_safetrace.NEXTVAL, :romaneio, :xml, SYSDATE, USER, 'E', 0)",
              {{"xml", Variant(texto)}, {"romaneio", Variant(SequencialRomaneio)}});
    for (const safetrace::pedido& registro : remessa.pedidos) {
      const std::string textoPedido = safetrace::GeraXMLSafeTrace(registro);
      // The record carries the number as text, and it must be the order's sequencial_pedido:
      // "88120" becomes the key 88120 for the lookup and for the statement that follows.
      const double pedido = StrToFloat(registro.numeroPedido);
      if (Existe("SELECT 1 FROM korva_ven.safetrace_pedido WHERE sequencial_pedido = :pedido", "pedido", pedido))
        Executa("UPDATE korva_ven.safetrace_pedido SET xml_remessa = :xml, data_geracao = SYSDATE,\n"
                "       usuario_geracao = USER\n"
                " WHERE sequencial_pedido = :pedido",
                {{"xml", Variant(textoPedido)}, {"pedido", Variant(pedido)}});
      else
        Executa("INSERT INTO korva_ven.safetrace_pedido (id_safetrace_pedido, sequencial_pedido, xml_remessa,\n"
                "       data_geracao, usuario_geracao, situacao, enviado_manual)\n"
                "VALUES (korva_ven.sq_safetrace_pedido.NEXTVAL, :pedido, :xml, SYSDATE, USER, 'E', 0)",
                {{"xml", Variant(textoPedido)}, {"pedido", Variant(pedido)}});
    }
  } catch (const Exception& erro) {
    throw Exception(std::string("Erro na gravação do XML de Integração Safe Trace ") + erro.what());
  }
}

std::string EnviaPedidoSafeTrace(const std::string& url, const std::string& usuario, const std::string& senha,
                                 double SequencialPedido, double SequencialRomaneio) {
  // The stored texts are read back on the session the host handed over, which sees what the store
  // wrote.
  std::vector<std::string> textos;
  {
    // The block ends the query's life before the first library call, so it does not stay open
    // while the service answers.
    data::Query q;
    // Nothing comes back when no text was stored, when the order belongs to another load list or
    // when its client is not active for the export. The function then returns an empty string
    // without calling the library.
    q.SQL.SetText(
        "SELECT sp.xml_remessa\n"
        "  FROM korva_ven.safetrace_pedido sp, korva_ven.pedido p, korva_fin.cliente c\n"
        " WHERE sp.sequencial_pedido = :pedido AND sp.xml_remessa IS NOT NULL\n"
        "   AND p.sequencial_pedido = sp.sequencial_pedido AND p.sequencial_romaneio = :romaneio\n"
        "   AND c.codigo_cliente = p.codigo_cliente AND c.ativo_safe_trace = 1");
    q.ParamByName("pedido").SetAsFloat(SequencialPedido);
    q.ParamByName("romaneio").SetAsFloat(SequencialRomaneio);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) textos.push_back(q.FieldByName("xml_remessa").AsString());
  }
  std::string respostas;
  for (const std::string& texto : textos) {
    const std::string resposta = ChamaDLLSafeTrace(url, texto, usuario, senha);
    // The separator depends on the text gathered so far: answers A and B give "A, B", while an
    // empty first answer followed by B gives just "B".
    respostas += (respostas.empty() ? "" : ", ") + resposta;
  }
  return respostas;
}

// Status E also stamps the date and user of sending; another status changes situacao alone and
// leaves an earlier stamp standing. Without a row for the load list, the UPDATE matches nothing.
void AtualizaSituacaoSafeTrace(const std::string& situacao, double SequencialRomaneio) {
  if (situacao == "E")
    Executa("UPDATE korva_ven.safetrace SET situacao = 'E', data_envio = SYSDATE, usuario_envio = USER\n"
            " WHERE sequencial_romaneio = :romaneio",
            {{"romaneio", Variant(SequencialRomaneio)}});
  else
    Executa("UPDATE korva_ven.safetrace SET situacao = :situacao WHERE sequencial_romaneio = :romaneio",
            {{"situacao", Variant(situacao)}, {"romaneio", Variant(SequencialRomaneio)}});
}

// Queues the notice as a row with enviado 0; nothing is sent from here. Its own errors end in a
// dialog, because the caller still has the original failure to raise and a second exception would
// take its place.
void GeraNotificacaoSafeTrace(const std::string& destinatario, const std::string& ultimaResposta, int CodigoEmpresa,
                              double idAutoTexto, double SequencialRomaneio) {
  try {
    data::Query texto;
    // The outer join keeps a template that has no notification process: its subject and message
    // are still used, and the process number becomes 0.
    texto.SQL.SetText(
        "SELECT pn.remetente_default, a.id_processo_notificacao, a.assunto, a.mensagem\n"
        "  FROM korva.auto_texto a, korva.processo_notificacao pn\n"
        " WHERE a.id_auto_texto = :id AND pn.id_processo_notificacao(+) = a.id_processo_notificacao");
    texto.ParamByName("id").SetAsFloat(idAutoTexto);
    texto.Open();
    const std::string remetente = texto.IsEmpty() ? "" : texto.FieldByName("remetente_default").AsString();
    const double processo = texto.IsEmpty() || texto.FieldByName("id_processo_notificacao").IsNull()
                                ? 0
                                : texto.FieldByName("id_processo_notificacao").AsFloat();
    std::string assunto = texto.IsEmpty() ? "" : texto.FieldByName("assunto").AsString();
    std::string mensagem = texto.IsEmpty() ? "" : texto.FieldByName("mensagem").AsString();
    data::Query carga;
    carga.SQL.SetText("SELECT id_safetrace FROM korva_ven.safetrace WHERE sequencial_romaneio = :romaneio");
    carga.ParamByName("romaneio").SetAsFloat(SequencialRomaneio);
    carga.Open();
    const double chave = carga.IsEmpty() ? 0 : carga.FieldByName("id_safetrace").AsFloat();
    // Covers both a missing template and one whose message is empty.
    if (mensagem.empty())
      mensagem = "Falha ao enviar o XML de Integração Safe Trace para o romanenio <SEQUENCIAL_ROMANEIO>.";
    // The answer is appended before the replacement, so a placeholder inside it is filled in too.
    // For load list 4512 without a template, the text ends in "romanenio 4512." followed directly
    // by the answer.
    mensagem = ReplaceText(mensagem + ultimaResposta, "<SEQUENCIAL_ROMANEIO>", FormatFloat("0", SequencialRomaneio));
    if (assunto.empty()) assunto = "Falha envio/estrutura Integração Safe Trace";
    // floor drops the time of day from the server's date, 45000.75 becoming 45000. The key is the
    // id_safetrace as text, or "0" when the load list has no row.
    Executa(
        "INSERT INTO korva.notificacao (id_notificacao, id_processo_notificacao, data_criacao, usuario_criacao, tipo,\n"
        "       remetente, destinatario, assunto, mensagem, enviado, tabela, chave, codigo_empresa)\n"
        "VALUES (:id, :processo, :data, :usuario, 'E', :remetente, :destinatario, :assunto, :mensagem, 0,\n"
        "        'KORVA_VEN.SAFETRACE', :chave, :empresa)",
        {{"id", Variant(ProximoValorSequencia("korva.sq_notificacao"))},
         {"processo", Variant(processo)},
         {"data", Variant::FromDate(static_cast<TDateTime>(std::floor(static_cast<double>(DataServidor()))))},
         {"usuario", Variant(Trim(UsuarioAtual()))},
         {"remetente", Variant(remetente)},
         {"destinatario", Variant(destinatario)},
         {"assunto", Variant(assunto)},
         {"mensagem", Variant(mensagem)},
         {"chave", Variant(FormatFloat("0", chave))},
         {"empresa", Variant(CodigoEmpresa)}});
  } catch (const Exception& erro) {
    MessageDlg(std::string("Erro ao gerar Notificação. Erro: ") + erro.what(), mtError, {mbOK});
  }
}

// XmlRemessa is overwritten for each order and ends as the last one's text; it stays untouched
// when the export is off or no order qualifies. With GravaRemessa false, the text sent is the one
// already stored for the order, not the record built in this run.
void EnviaSafeTrace(std::string& XmlRemessa, bool GravaRemessa, double SequencialRomaneio, int CodigoEmpresa) {
  const ParametrosSafeTrace parametros = LeParametros(CodigoEmpresa);
  if (!parametros.ativo) return;
  data::Query pedidos;
  // The 0 asks for all qualifying orders. An error in opening them lies outside the try and leaves
  // status and notices alone.
  AbrePedidosSafeTrace(pedidos, SequencialRomaneio, 0);
  std::string ultimaResposta;
  try {
    for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) {
      const double pedido = pedidos.FieldByName("sequencial_pedido").AsFloat();
      const safetrace::romaneio remessa = MontaRomaneioSafeTrace(pedido, SequencialRomaneio);
      if (GravaRemessa) GravaRemessaSafeTrace(remessa, SequencialRomaneio);
      XmlRemessa = safetrace::GeraXMLSafeTrace(remessa);
      ultimaResposta =
          EnviaPedidoSafeTrace(parametros.url, parametros.usuario, parametros.senha, pedido, SequencialRomaneio);
      // The answer is free text, so a failure is recognised by the word FALHA in any letter case.
      // An answer without it, an empty one included, counts as success.
      if (UpperCase(ultimaResposta).find("FALHA") != std::string::npos)
        throw Exception(ultimaResposta + " Pedido: " + FormatFloat("0", pedido));
      // Written after each order that went through; a failure at a later order turns the same row
      // to P.
      AtualizaSituacaoSafeTrace("E", SequencialRomaneio);
    }
  } catch (const Exception& erro) {
    // The first failure ends the loop, and the orders after it are not sent. Status and notice are
    // written before the throw, since control leaves the function there.
    AtualizaSituacaoSafeTrace("P", SequencialRomaneio);
    GeraNotificacaoSafeTrace(parametros.destinatario, ultimaResposta, CodigoEmpresa, parametros.idAutoTexto,
                             SequencialRomaneio);
    throw Exception(std::string("Falha no envio do XML. Erro: ") + erro.what());
  }
}

}  // namespace korva::integrations
