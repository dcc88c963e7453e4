// The master rows other rows use cannot be deleted: a bank its agencies, accounts, species,
// suppliers or titles name, an agency its accounts, an account its movements and titles, a
// collection species, a title species, a write-off type, a customer, a supplier, a product, an
// order or inbound category, a carrier. The delete of such a row is refused as the ERP's database
// refuses it, with Oracle's child-record error naming the relation (ORA-02292), and nothing is
// deleted; korva.pkg_erro tells the clerk its line. Each relation is a row trigger before the
// delete of the master row: a native trigger on SQLite (in the database file, so every connection
// has it), one of the layer's triggers on PostgreSQL (run by the server's extension). Only deletes
// are guarded: rows that name a code not in its master (the ERP's older rows) still write.
//
// korva.pkg_integridade.registro_filho(restricao): raises the child-record error of the relation.
#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/sql/server_objects.h"
#include "platform/sql/sql_error.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

struct Relacao {
  std::string restricao;  // the relation's constraint name, as Oracle names it in the error
  std::string mestre;     // the master table and its key
  std::string chave;
  std::string filha;  // the table whose rows name the key (in its column of the key's name)
  bool texto = false;  // the child's column holds the key as a text ("1" for bank 1)
};

const std::vector<Relacao>& Relacoes() {
  static const std::vector<Relacao> relacoes = [] {
    std::vector<Relacao> todas;
    struct Mestre {
      const char* prefixo;  // of the constraint names: FK_<child>_<prefixo>
      const char* tabela;
      const char* chave;
      std::vector<const char*> filhas;
      std::vector<const char*> filhasTexto = {};  // those whose column holds the key as a text
    };
    static const Mestre mestres[] = {
        {"BANCO", "korva_fin.banco", "codigo_banco",
         {"korva_fin.agencia", "korva_fin.especie_cobranca", "korva_fin.titulo_receber", "korva_fin.titulo_pagar",
          "korva_fin.cheque_pre", "korva_fin.config_boleto", "korva_fin.tipo_codbar", "korva_fin.instrucao_banco",
          "korva_fin.conta_corrente_entidade"},
         {"korva_mat.fornecedor", "korva_fin.titulo_pagar_modalidade"}},
        {"AGENCIA", "korva_fin.agencia", "sequencial_agencia",
         {"korva_fin.conta_corrente", "korva_fin.cheque_pre", "korva_fin.bordero"}},
        {"CONTA_CORRENTE", "korva_fin.conta_corrente", "sequencial_conta_corrente",
         {"korva_fin.movimento_bancario", "korva_fin.titulo_receber", "korva_fin.conta_corrente_especie",
          "korva_fin.tipo_baixa_conta_corrente", "korva_fin.parametros_cobranca", "korva_fin.cheque_pre",
          "korva_fin.bordero"}},
        {"ESPECIE_COBRANCA", "korva_fin.especie_cobranca", "id_especie_cobranca",
         {"korva_fin.titulo_receber", "korva_ven.pedido", "korva_mat.nota_saida", "korva_fin.especie_cobranca_cliente",
          "korva_fin.especie_cobranca_repres", "korva_fin.conta_corrente_especie",
          "korva_fin.tipo_baixa_especie_cobranca"}},
        {"ESPECIE_TITULO", "korva_fin.especie_titulo", "sequencial_especie_titulo",
         {"korva_fin.titulo_receber", "korva_fin.titulo_pagar", "korva_fin.cheque_pre", "korva_fin.especie_cobranca",
          "korva_mat.categoria_nota_entrada"}},
        {"TIPO_BAIXA", "korva_fin.tipo_baixa", "codigo_tipo_baixa",
         {"korva_fin.titulo_receber", "korva_fin.titulo_pagar", "korva_fin.recebimento_titulo",
          "korva_fin.recebimento_fatura", "korva_fin.recebimento_titulo_cheque", "korva_fin.pagamento_titulo",
          "korva_fin.pagamento_fatura", "korva_fin.cheque_pre", "korva_fin.tipo_baixa_usuario",
          "korva_fin.tipo_baixa_conta_corrente", "korva_fin.tipo_baixa_especie_cobranca"}},
        {"CLIENTE", "korva_fin.cliente", "codigo_cliente",
         {"korva_ven.pedido", "korva_fin.titulo_receber", "korva_mat.nota_saida", "korva_mat.nota_entrada",
          "korva_fin.cheque_pre", "korva_fin.local_entrega", "korva_fin.conversao_titulo_receber",
          "korva_fin.especie_cobranca_cliente"}},
        {"FORNECEDOR", "korva_mat.fornecedor", "codigo_fornecedor",
         {"korva_fin.titulo_pagar", "korva_mat.nota_entrada", "korva_mat.nota_saida", "korva_mat.ordem_compra",
          "korva_mat.material_fornecedor", "korva_fin.contrato", "korva_fin.conversao_titulo_pagar"}},
        {"PRODUTO", "korva_ven.produto", "sequencial_produto",
         {"korva_ven.item_pedido", "korva_ven.item_preco", "korva_ven.composicao", "korva_ven.liberacao_preco",
          "korva_ven.item_saida_produto", "korva_ven.devolucao_pedido_item", "korva_mat.lote_validade"}},
        {"CATEGORIA_PEDIDO", "korva_ven.categoria_pedido", "sequencial_categoria_pedido",
         {"korva_ven.pedido", "korva_mat.nota_saida", "korva_ven.categoria_pedido_cliente",
          "korva_ven.categoria_pedido_empresa"}},
        {"CATEGORIA_ENTRADA", "korva_mat.categoria_nota_entrada", "sequencial_categoria_entrada",
         {"korva_mat.nota_entrada", "korva_mat.categoria_entrada_usuario"}},
        {"TRANSPORTADORA", "korva_ven.transportadora", "sequencial_transportadora",
         {"korva_ven.romaneio", "korva_ven.pedido", "korva_mat.nota_saida"}},
    };
    for (const Mestre& mestre : mestres)
      for (const auto& [filhas, texto] : {std::pair{&mestre.filhas, false}, std::pair{&mestre.filhasTexto, true}})
        for (const std::string filha : *filhas) {
          const size_t ponto = filha.find('.');
          todas.push_back({UpperCase(filha.substr(0, ponto) + ".fk_" + filha.substr(ponto + 1) + "_" + mestre.prefixo),
                           mestre.tabela, mestre.chave, filha, texto});
        }
    return todas;
  }();
  return relacoes;
}

std::string ErroFilho(const std::string& restricao) {
  return "ORA-02292: integrity constraint (" + restricao + ") violated - child record found";
}

void RegistroFilho(sql::Connection&, std::vector<Variant>& args) {
  throw EDatabaseError(ErroFilho(Arg(args, 0).AsString()), sql::kChildRowsFoundCode);
}

// The native trigger's name: the constraint's, as a table-like name of its schema.
std::string Gatilho(const Relacao& r) { return r.restricao + "_EXCLUSAO"; }

}  // namespace

void RegisterIntegridadeReferencial() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure(
      {"KORVA.PKG_INTEGRIDADE.REGISTRO_FILHO", {{"P_RESTRICAO", sql::ParamDirection::In}}, RegistroFilho});
  for (const Relacao& r : Relacoes())
    registry.RegisterTrigger({Gatilho(r), UpperCase(r.mestre), true, "DELETE", {},
                              "EXISTS (SELECT 1 FROM " + r.filha + " f WHERE " +
                                  (r.texto ? "LTRIM(TRIM(f." + r.chave + "), '0') = TO_CHAR(:OLD_" + UpperCase(r.chave) + ")"
                                           : "f." + r.chave + " = :OLD_" + UpperCase(r.chave)) +
                                  ")",
                              {"BEGIN korva.pkg_integridade.registro_filho('" + r.restricao + "'); END;"}});
}

void InstallIntegridadeReferencial(sql::Connection& connection) {
  std::string ddl;
  for (const Relacao& r : Relacoes())
    ddl += "CREATE TRIGGER IF NOT EXISTS \"" + LowerCase(Gatilho(r)) + "\" BEFORE DELETE ON \"" + r.mestre +
           "\" WHEN EXISTS (SELECT 1 FROM \"" + r.filha + "\" f WHERE " +
           (r.texto ? "LTRIM(TRIM(f." + r.chave + "), '0') = CAST(OLD." + r.chave + " AS TEXT)"
                    : "f." + r.chave + " = OLD." + r.chave) +
           ") BEGIN SELECT RAISE(ABORT, '" + ErroFilho(r.restricao) + "'); END; ";
  InstallNative(connection, ddl, "the master rows' relations");
}

}  // namespace korva::server
