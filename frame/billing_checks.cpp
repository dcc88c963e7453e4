#include "frame/billing_checks.h"

#include "platform/base/format.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"

namespace korva {
namespace {

const char* const kAdvertencia = ".:: Advertência ::.";

// The receivable's account (correspondent, own, else the bank's) as used for boletos.
const char* const kContaTitulo =
    "nvl(tr.seq_conta_correspondente, nvl(tr.sequencial_conta_corrente, "
    "bc.sequencial_conta_corrente))";

}  // namespace

bool BoletoHomologado(const std::string& conta, bool avisar, double sequencialContaCorrente,
                      double idEspecieCobranca) {
  data::Query query("Data_Base");
  query.SQL.Assign({"select hb.versao_patch", "  from korva_fin.homologacao_boleto hb",
                    " where hb.id_especie_cobranca       = :id_especie_cobranca       ",
                    "   and hb.sequencial_conta_corrente = :sequencial_conta_corrente "});
  query.ParamByName("id_especie_cobranca").SetAsFloat(idEspecieCobranca);
  query.ParamByName("sequencial_conta_corrente").SetAsFloat(sequencialContaCorrente);
  query.Open();
  if (!query.IsEmpty()) return true;
  if (avisar) {
    // The message template carries a version placeholder after the species that stays empty.
    const std::string texto = "ATENÇÃO: Não está homologada a impressão de boleto para a conta " +
                              conta + ", espécie de cobrança " +
                              FormatFloat("00000", idEspecieCobranca) + " " +
                              " e não será possível a emissão do boleto, por favor, contacte o "
                              "administrador do sistema!";
    MessageBox(texto, kAdvertencia, MB_OK + MB_ICONWARNING);
  }
  return false;
}

bool BoletoTituloLiberado(const std::string& /*naoUsado*/, double sequencialTituloReceber) {
  data::Query titulo("Data_Base");
  titulo.SQL.Assign({std::string("select tr.id_especie_cobranca, ") + kContaTitulo +
                         " sequencial_conta_corrente,",
                     "       cc.numero_conta || '-' || cc.digito_conta conta",
                     "  from korva_fin.titulo_receber tr, korva_fin.banco bc,",
                     "       korva_fin.conta_corrente cc",
                     " where tr.sequencial_titulo_receber = :sequencial_titulo_receber",
                     "   and bc.codigo_banco = tr.codigo_banco",
                     std::string("   and cc.sequencial_conta_corrente = ") + kContaTitulo});
  titulo.ParamByName("sequencial_titulo_receber").SetAsFloat(sequencialTituloReceber);
  titulo.Open();
  if (titulo.IsEmpty()) return false;
  if (!BoletoHomologado(titulo.FieldByName("CONTA").AsString(), true,
                        titulo.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat(),
                        titulo.FieldByName("ID_ESPECIE_COBRANCA").AsFloat()))
    return false;

  data::Query nota("Data_Base");
  nota.SQL.Assign({"SELECT nf.situacao,nf.forma_emissao",
                   "  FROM korva_fin.relacionamento_titulo_receber rt, korva_mat.nota_saida ns,",
                   "       korva_nfe.nota_fiscal nf",
                   " WHERE rt.sequencial_titulo_receber = :sequencial_titulo_receber",
                   "   AND ns.sequencial_nota_saida = rt.sequencial_nota_saida",
                   "   AND nf.id_nota_fiscal = ns.id_nota_fiscal"});
  nota.ParamByName("sequencial_titulo_receber").SetAsFloat(sequencialTituloReceber);
  nota.Open();
  if (nota.IsEmpty() || nota.FieldByName("SITUACAO").AsString() == "A" ||
      nota.FieldByName("FORMA_EMISSAO").AsInteger() != 1)
    return true;
  MessageBox("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !",
             kAdvertencia, MB_OK + MB_ICONWARNING);
  return false;
}

bool BoletosNotaHomologados(double sequencialNotaSaida) {
  data::Query grupos("Data_Base");
  grupos.SQL.Assign({"select /*PRG# 4405*/ min(tr.sequencial_titulo_receber) sequencial_titulo_receber",
                     "  from korva_fin.relacionamento_titulo_receber rt,",
                     "       korva_fin.titulo_receber tr, korva_fin.banco bc",
                     " where rt.sequencial_nota_saida in (:sequencial_nota_saida)",
                     "   and tr.sequencial_titulo_receber = rt.sequencial_titulo_receber",
                     "   and bc.codigo_banco (+) = tr.codigo_banco",
                     std::string(" group by tr.id_especie_cobranca, ") + kContaTitulo,
                     " order by 1"});
  grupos.ParamByName("sequencial_nota_saida").SetAsFloat(sequencialNotaSaida);
  grupos.Open();
  bool liberados = true;
  for (; !grupos.Eof(); grupos.Next())
    if (!BoletoTituloLiberado("V", grupos.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat()))
      liberados = false;
  return liberados;
}

int LiberacaoVencimentoPagar(const std::string& numeroTitulo, const std::string& usuarioLiberado,
                             double codigoEmpresa, double codigoFornecedor,
                             TDateTime dataVencimento) {
  data::Query query("Data_Base");
  query.SQL.Assign({"select korva_fin.pkg_titulo_pagar.LiberacaoVencimentoPagar(:codigo_empresa, "
                    ":codigo_fornecedor, :numero_titulo, :usuario_liberado, :data_vencimento) "
                    "as liberacao from korva.dual"});
  query.ParamByName("codigo_empresa").SetAsFloat(codigoEmpresa);
  query.ParamByName("codigo_fornecedor").SetAsFloat(codigoFornecedor);
  query.ParamByName("numero_titulo").SetAsString(numeroTitulo);
  query.ParamByName("usuario_liberado").SetAsString(usuarioLiberado);
  query.ParamByName("data_vencimento").SetAsDateTime(dataVencimento);
  query.Open();
  return query.FieldByName("LIBERACAO").AsInteger();
}

std::string FormataNumeroTituloReceber(const std::string& numeroTitulo,
                                       const std::string& separador, const std::string& formato,
                                       double codigoEmpresa, double parcela) {
  data::Query query("Data_Base");
  query.SQL.Assign({"select korva_fin.pkg_titulo_receber.formatanumerotituloreceber("
                    ":p_codigo_empresa, :p_numero_titulo, :p_parcela, :p_separador, :p_formato) "
                    "as retorno from korva.config_korva"});
  query.ParamByName("p_codigo_empresa").SetAsFloat(codigoEmpresa);
  query.ParamByName("p_numero_titulo").SetAsString(numeroTitulo);
  query.ParamByName("p_parcela").SetAsFloat(parcela);
  query.ParamByName("p_separador").SetAsString(separador);
  query.ParamByName("p_formato").SetAsString(formato);
  query.Open();
  return query.IsEmpty() ? std::string() : query.FieldByName("RETORNO").AsString();
}

std::string ValidaPesagem(double idPesagem, double sequencialRomaneio) {
  data::Query existe("Data_Base");
  existe.SQL.Assign({"SELECT ID_PESAGEM FROM KORVA_PEC.PESAGEM WHERE ID_PESAGEM = :ID_PESAGEM"});
  existe.ParamByName("ID_PESAGEM").SetAsFloat(idPesagem);
  existe.Open();
  if (existe.IsEmpty()) return "A Pesagem informada não está cadastrada!\r\n";

  data::Query pesagem("Data_Base");
  pesagem.SQL.Assign({"SELECT NVL(P.TARA,0) TARA, NVL(P.CANCELADO,0) CANCELADO,",
                      "       C.CONFERE_FATURAMENTO, P.PESO_BRUTO,",
                      "       PR.DESABILITAR_PESAGEM_BALANCAO, PR.PERMITE_PESAGEM_MULT_ROMANEIO",
                      "  FROM KORVA_PEC.PESAGEM P, KORVA_PEC.CATEGORIA_PESAGEM C,",
                      "       KORVA_VEN.PARAMETROS PR",
                      " WHERE P.ID_PESAGEM = :ID_PESAGEM",
                      "   AND C.ID_CATEGORIA_PESAGEM (+) = P.ID_CATEGORIA_PESAGEM",
                      "   AND PR.CODIGO_EMPRESA (+) = P.CODIGO_EMPRESA",
                      // The window reaches the present: a weighing made today, after midnight, is usable.
                      "    AND P.DATA_CRIACAO BETWEEN trunc(SYSDATE) - 3 AND SYSDATE "});
  pesagem.ParamByName("ID_PESAGEM").SetAsFloat(idPesagem);
  pesagem.Open();
  if (pesagem.IsEmpty())
    return "A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue uma "
           "nova pesagem!\r\n";

  std::string mensagens;
  if (pesagem.FieldByName("CANCELADO").AsInteger() == 1)
    mensagens += "Esta Pesagem está cancelada!\r\n";

  if (!pesagem.FieldByName("PERMITE_PESAGEM_MULT_ROMANEIO").IsNull() &&
      pesagem.FieldByName("PERMITE_PESAGEM_MULT_ROMANEIO").AsInteger() == 0) {
    // Shared inside the load list's group: a child of it, or its master, carries the weighing.
    data::Query grupo("Data_Base");
    grupo.SQL.Assign({"SELECT COUNT(*) QTDE FROM KORVA_VEN.ROMANEIO R",
                      " WHERE R.ID_PESAGEM = :ID_PESAGEM",
                      "   AND (R.SEQUENCIAL_ROMANEIO_MESTRE = :SEQUENCIAL_ROMANEIO",
                      "        OR R.SEQUENCIAL_ROMANEIO = (SELECT F.SEQUENCIAL_ROMANEIO_MESTRE",
                      "                                      FROM KORVA_VEN.ROMANEIO F",
                      "                                     WHERE F.SEQUENCIAL_ROMANEIO = "
                      ":SEQUENCIAL_ROMANEIO))"});
    grupo.ParamByName("ID_PESAGEM").SetAsFloat(idPesagem);
    grupo.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(sequencialRomaneio);
    grupo.Open();
    if (grupo.FieldByName("QTDE").AsInteger() == 0) {
      data::Query outro("Data_Base");
      outro.SQL.Assign({"SELECT R.SEQUENCIAL_ROMANEIO FROM KORVA_VEN.ROMANEIO R",
                        " WHERE R.ID_PESAGEM = :ID_PESAGEM",
                        "   AND R.SEQUENCIAL_ROMANEIO <> :SEQUENCIAL_ROMANEIO",
                        " ORDER BY R.SEQUENCIAL_ROMANEIO"});
      outro.ParamByName("ID_PESAGEM").SetAsFloat(idPesagem);
      outro.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(sequencialRomaneio);
      outro.Open();
      if (!outro.IsEmpty())
        return mensagens + "A Pesagem informada já está relacionada ao Romaneio: " +
               outro.FieldByName("SEQUENCIAL_ROMANEIO").AsString() + ". Verifique!\r\n";
    }
  }

  if (pesagem.FieldByName("TARA").AsFloat() == 0)
    mensagens += "Esta Pesagem não possui a tara informada!\r\n";
  if (!pesagem.FieldByName("CONFERE_FATURAMENTO").IsNull() &&
      pesagem.FieldByName("CONFERE_FATURAMENTO").AsInteger() == 0 &&
      !pesagem.FieldByName("DESABILITAR_PESAGEM_BALANCAO").IsNull() &&
      pesagem.FieldByName("DESABILITAR_PESAGEM_BALANCAO").AsInteger() == 0)
    mensagens += "A categoria desta Pesagem não está configurada para estar disponível no "
                 "Fechamento de Expedição! Verifique!";
  return mensagens;
}

bool RecursoIntegracaoAtivo(const std::string& nomeApi, const std::string& nomeRecurso) {
  data::Query query("Data_Base");
  query.SQL.Assign({"select ir.id_integracao_recurso",
                    "  from korva_mat.integracao_api ia, korva_mat.integracao_recurso ir",
                    " where ir.id_integracao_api = ia.id_integracao_api",
                    "   and upper(ir.nome_recurso) = upper(:NomeRecurso)",
                    "   and upper(ia.nome) like ('%'||upper(:nomeApi)||'%')",
                    "   and ia.url is not null"});
  query.ParamByName("NomeRecurso").SetAsString(nomeRecurso);
  query.ParamByName("nomeApi").SetAsString(nomeApi);
  query.Open();
  return !query.IsEmpty();
}

}  // namespace korva
