// Stand-in of korva_fis.pkg_mdfe.faturar_mdfe_romaneio(p_sequencial_romaneio, p_origem): builds the
// cargo manifest of an invoiced load list, one korva_fis.mdfe row in typing ('D') per load list
// (a second call for the same load list makes none). The row is whole: the next number of the
// company's manifests in series 1 of model 58, normal emission of today, the emitter (the load
// list's company, or the carrier when it issues its own transport documents), the load list's
// vehicle, the value, gross weight and count of its notes, its load type and postal codes. It does
// not commit.
#include "platform/sql/server_objects.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

constexpr const char* kInsereMdfe = R"(
INSERT INTO korva_fis.mdfe (id_mdfe, codigo_empresa, sequencial_romaneio, situacao, numero_mdfe, serie,
                            modelo_codigo_documento, forma_emissao, data_emissao, emitente_cnpj,
                            emitente_inscricao_estadual, emitente_razao_social, emitente_uf, veiculo1_descricao,
                            veiculo1_placa, veiculo1_renavam, veiculo1_proprietario, total_valor_mercadoria_transp,
                            total_peso_bruto_carga, quantidade_nfe, tipo_transportador, cep_carregamento,
                            cep_descarregamento, tipo_carga)
SELECT korva_fis.sq_mdfe.NEXTVAL, r.codigo_empresa, r.sequencial_romaneio, 'D',
       (SELECT NVL(MAX(m.numero_mdfe), 0) + 1 FROM korva_fis.mdfe m WHERE m.codigo_empresa = r.codigo_empresa),
       1, '58', 1, SYSDATE,
       DECODE(NVL(t.gerar_conhecimento_transporte, 0), 0, e.cgc, t.cgc),
       DECODE(NVL(t.gerar_conhecimento_transporte, 0), 0, e.inscricao_estadual, t.inscricao_estadual),
       DECODE(NVL(t.gerar_conhecimento_transporte, 0), 0, e.razao_social, t.razao_social),
       DECODE(NVL(t.gerar_conhecimento_transporte, 0), 0, e.uf, t.uf),
       SUBSTR(v.descricao_equipamento, 1, 100), r.placa_veiculo, v.renavam,
       DECODE(NVL(v.condicao_equipamento, 'P'), 'P', e.razao_social, t.razao_social),
       (SELECT NVL(SUM(n.valor_total), 0) FROM korva_ven.pedido p, korva_mat.nota_saida n
         WHERE p.sequencial_romaneio = r.sequencial_romaneio AND n.sequencial_pedido = p.sequencial_pedido),
       (SELECT NVL(SUM(n.peso_bruto), 0) FROM korva_ven.pedido p, korva_mat.nota_saida n
         WHERE p.sequencial_romaneio = r.sequencial_romaneio AND n.sequencial_pedido = p.sequencial_pedido),
       (SELECT COUNT(*) FROM korva_ven.pedido p, korva_mat.nota_saida n
         WHERE p.sequencial_romaneio = r.sequencial_romaneio AND n.sequencial_pedido = p.sequencial_pedido),
       DECODE(NVL(t.gerar_conhecimento_transporte, 0), 0, 2, 1),
       NVL(r.cep_inicial, e.cep), r.cep_final, r.tipo_carga
  FROM korva_ven.romaneio r,
       korva_fis.empresa e,
       korva_ven.transportadora t,
       korva_fro.equipamento v
 WHERE r.sequencial_romaneio = :r
   AND e.codigo_empresa(+) = r.codigo_empresa
   AND t.sequencial_transportadora(+) = r.sequencial_transportadora
   AND v.codigo_equipamento(+) = r.codigo_veiculo
   AND NOT EXISTS (SELECT 1 FROM korva_fis.mdfe m WHERE m.sequencial_romaneio = r.sequencial_romaneio))";

void FaturarMdfeRomaneio(sql::Connection& connection, std::vector<Variant>& args) {
  connection.Execute(kInsereMdfe, {{"R", args.at(0)}});
}

}  // namespace

void RegisterPkgMdfe() {
  sql::ServerObjects::Instance().RegisterProcedure(
      {"KORVA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO",
       {{"P_SEQUENCIAL_ROMANEIO", sql::ParamDirection::In}, {"P_ORIGEM", sql::ParamDirection::In}},
       FaturarMdfeRomaneio});
}

}  // namespace korva::server
