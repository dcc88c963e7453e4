// The carriers' e-mail notice of their load lists' notes: a carrier that asks for it gets, per
// load list (at most ten notes a message), its template filled with the load list's plate and
// number, the company's and the carrier's names and the list of the notes, queued as one
// notification per carrier address in korva.notificacao for the ERP's notification sender.
#include "edoc/manager/edoc_form.h"
#include "edoc/manager/edoc_queries_integracoes.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::edoc {

namespace {

constexpr int kClausulaTransportadoras = 15;
constexpr int kNotasPorEmail = 10;

// The four placeholders of the subject and the body; the notes list has its own.
std::string PreencherTexto(std::string texto, const std::string& placa, const std::string& romaneio,
                           const std::string& empresa, const std::string& transportadora) {
  texto = ReplaceText(texto, "<placa_veiculo>", placa);
  texto = ReplaceText(texto, "<sequencial_romaneio>", romaneio);
  texto = ReplaceText(texto, "<razao_social_empresa>", empresa);
  return ReplaceText(texto, "<razao_social_transportadora>", transportadora);
}

std::string LinhasNota(data::Query& notas) {
  const std::string fim = "\r\n";
  const data::Field& emissao = notas.FieldByName("DATA_EMISSAO");
  return "     Pedido: " + notas.FieldByName("SEQUENCIAL_PEDIDO").AsString() + fim +
         "     Nota: " + notas.FieldByName("NOTA_SAIDA").AsString() + fim +
         "     Data: " + (emissao.IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", emissao.AsDateTime())) + fim +
         "     Chave de Acesso: " + notas.FieldByName("CHAVE_ACESSO").AsString() + fim +
         "     Peso Bruto: " + notas.FieldByName("PESO_BRUTO").AsString() + " Kg " + fim +
         "     Valor Total: R$ " + notas.FieldByName("VALOR_TOTAL").AsString() + fim + fim;
}

}  // namespace

void TF_eDoc::EnviarEmailTransportadora(data::Query& selecao) {
  LimpaClausulaIn(kClausulaTransportadoras);
  for (selecao.First(); !selecao.Eof(); selecao.Next())
    if (selecao.FieldByName("SITUACAO").AsString() == "A")
      InsereClausulaIn(kClausulaTransportadoras, selecao.FieldByName("ID_NOTA_FISCAL").Value());
  // The last selected note names the company and the record of every notification.
  selecao.Last();
  const std::string chave = selecao.IsEmpty() ? std::string() : selecao.FieldByName("ID_NOTA_FISCAL").AsString();
  const Variant empresa = selecao.IsEmpty() ? Variant::Null() : selecao.FieldByName("CODIGO_EMPRESA").Value();

  data::Query notas;
  notas.SQL.SetText(kSqlNotasTransportadora);
  notas.Open();
  if (notas.IsEmpty()) return;
  exibirLog("Enviando e-mail para Transportadora ...", clBlack);

  data::Query texto;
  texto.SQL.SetText(kSqlAutoTextoTransportadora);
  data::Query emails;
  emails.SQL.SetText(kSqlEmailsTransportadora);
  notas.First();
  while (!notas.Eof()) {
    // The first row of a group: its carrier's template and addresses, read again for every group.
    const Variant romaneio = notas.FieldByName("SEQUENCIAL_ROMANEIO").Value();
    const double numeroRomaneio = romaneio.AsDouble();
    const std::string transportadora = notas.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsString();
    texto.Close();
    texto.ParamByName("id_auto_texto").SetValue(notas.FieldByName("ID_AUTO_TEXTO").Value());
    texto.Open();
    emails.Close();
    emails.ParamByName("id_entidade").SetValue(notas.FieldByName("ID_ENTIDADE").Value());
    emails.ParamByName("codigo_empresa").SetValue(empresa);
    emails.Open();
    const std::string placa = notas.FieldByName("PLACA_VEICULO").AsString();
    const std::string nomeEmpresa = emails.IsEmpty() ? std::string() : emails.FieldByName("RAZAO_SOCIAL").AsString();
    const std::string nomeTransportadora = notas.FieldByName("RAZAO_SOCIAL").AsString();
    std::string assunto, mensagem;
    if (!texto.IsEmpty()) {
      assunto = PreencherTexto(texto.FieldByName("ASSUNTO").AsString(), placa, romaneio.AsString(), nomeEmpresa,
                               nomeTransportadora);
      mensagem = PreencherTexto(texto.FieldByName("MENSAGEM").AsString(), placa, romaneio.AsString(), nomeEmpresa,
                                nomeTransportadora);
    }

    std::string lista;
    int contadas = 0;
    for (;;) {
      lista += LinhasNota(notas);
      ++contadas;
      notas.Next();
      if (notas.Eof() || notas.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat() != numeroRomaneio) break;
      if (contadas == kNotasPorEmail) {
        lista += "CONTINUE...";
        break;
      }
    }
    mensagem = ReplaceText(mensagem, "<lista_dados_notas>", lista);

    if (texto.IsEmpty()) {
      exibirLog("Texto de E-mail da Transportadora (" + transportadora + ") não configurado!", clBlack);
      continue;
    }
    if (emails.IsEmpty()) {
      exibirLog("Nenhum e-mail da Transportadora (" + transportadora + ") configurado!", clBlack);
      continue;
    }
    bool enviado = false;
    for (emails.First(); !emails.Eof(); emails.Next()) {
      const double id = ProximoValorSequencia("korva.sq_notificacao");
      try {
        data::Query notificacao;
        notificacao.SQL.SetText(
            "BEGIN\n"
            "  INSERT INTO korva.notificacao (id_notificacao, id_processo_notificacao, data_criacao, usuario_criacao,\n"
            "                                 tipo, remetente, destinatario, assunto, mensagem, enviado, tabela, chave,\n"
            "                                 codigo_empresa)\n"
            "  VALUES (:id_notificacao, :id_processo_notificacao, TRUNC(SYSDATE), TRIM(USER), 'E', :remetente,\n"
            "          :destinatario, :assunto, :mensagem, 0, 'KORVA_NFE.NOTA_FISCAL', :chave, :codigo_empresa);\n"
            "  COMMIT;\n"
            "END;");
        notificacao.ParamByName("id_notificacao").SetAsFloat(id);
        notificacao.ParamByName("id_processo_notificacao").SetValue(texto.FieldByName("ID_PROCESSO_NOTIFICACAO").Value());
        notificacao.ParamByName("remetente").SetValue(emails.FieldByName("MAIL_FATURAMENTO_SAIDA").Value());
        notificacao.ParamByName("destinatario").SetValue(emails.FieldByName("EMAIL").Value());
        notificacao.ParamByName("assunto").SetAsString(assunto);
        notificacao.ParamByName("mensagem").SetAsString(mensagem);
        notificacao.ParamByName("chave").SetAsString(chave);
        notificacao.ParamByName("codigo_empresa").SetValue(empresa);
        notificacao.ExecSQL();
        enviado = true;
      } catch (const EDatabaseError&) {
        exibirLog("Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário", clBlack);
      }
    }
    if (enviado)
      exibirLog("E-mail do Romaneio (" + romaneio.AsString() + ") enviado para Transportadora (" + transportadora + ").",
                clBlack);
  }
  exibirLog("Envio de email para Transportadora finalizado.", clBlack);
}

}  // namespace korva::edoc
