/*
 * Holds the SQL text as constants, with the parts common to both RPS layouts written once as
 * macros that the compiler joins to the neighbouring string literals. For each note, gerarNFSe
 * first opens the printing data statement and passes its single column as a parameter to the RPS
 * statement of the chosen layout. The BIRIGUI layout then reads receivables and services through
 * statements of their own, since its RPS statement folds the services into one row. The macros
 * expand inside the constants, so they can be undefined at the end and do not reach the files that
 * include this header.
 */
#pragma once
// The statements of the manager's NFS-e page: the list of the service notes a caller hands over,
// and the RPS of a note in the generic layout and in the layout of the city of BIRIGUI, with its
// printing data, receivables and services.
namespace korva::edoc::sql_nfse {

// The service notes under an IN-list key (parameter chave); those still to send or resolve come
// ticked.
inline constexpr const char* kSqlNFSe = R"(SELECT DECODE(n.situacao, 'P', 1, 'D', 1, 0) sel,
       NVL(n.codigo_modelo_documento, (SELECT m.codigo FROM korva_ven.categoria_pedido c, korva_fis.modelo_documento_efd m
                                        WHERE c.sequencial_categoria_pedido = ns.sequencial_categoria_pedido
                                          AND m.id_modelo_documento_efd = c.id_modelo_documento_efd)) modelo,
       NVL(n.especie, ns.especie) especie,
       n.serie,
       n.numero_documento,
       SUBSTR(korva_nfe.descricao_situacao(n.situacao), 1, 100) situacao_nota,
       SUBSTR(korva_nfe.descricao_forma_emissao(n.forma_emissao), 1, 100) modo,
       ns.sequencial_categoria_pedido categoria,
       n.id_entidade_dest,
       e.codigo_entidade codigo_entidade_dest,
       n.dest_razao_social nome_dest,
       n.data_emissao,
       n.data_saida_entrada,
       n.valor_total,
       n.usuario_criacao || ' ' || TO_CHAR(n.data_criacao, 'DD/MM/YYYY HH24:MI') criacao,
       n.id_nota_fiscal,
       n.chave_acesso,
       n.situacao,
       n.codigo_empresa,
       n.tipo_documento,
       n.forma_emissao,
       ns.sequencial_nota_saida,
       n.usuario_criacao,
       (SELECT MAX(r.sequencial_titulo_receber) FROM korva_fin.relacionamento_titulo_receber r
         WHERE r.sequencial_nota_saida = ns.sequencial_nota_saida) sequencial_titulo_receber,
       CAST(NULL AS VARCHAR2(60)) linha_digitavel
  FROM korva_nfe.nota_fiscal n, korva_mat.nota_saida ns, korva_ven.entidade e
 WHERE n.id_nota_fiscal IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = :chave)
   AND ns.sequencial_nota_saida(+) = n.sequencial_nota
   AND e.id_entidade(+) = n.id_entidade_dest
 ORDER BY 3, 4, 5)";

// The number, series and key the database holds for a note.
inline constexpr const char* kSqlNumeracaoNFSe =
    "SELECT numero_documento, serie, chave_acesso FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = :id_nota_fiscal";

// The printing data of a note's RPS: its receivables (number, net total, due date or "Parcelado"),
// the total in words and the customer's billing address (else its address).
inline constexpr const char* kSqlDadosImpressaoNFSe = R"(SELECT 'NumeroFatura=' || t.numero_fatura ||
       '|ValorTotalLiquido=' || REPLACE(TO_CHAR(NVL(t.total, 0), 'FM9999999999990D00'), ',', '.') ||
       '|DataVencimentoFatura=' || DECODE(t.quantidade, 1, TO_CHAR(t.vencimento, 'DD/MM/YYYY'), 'Parcelado') ||
       '|PrestacaoServ=xxxxx' ||
       '|ValorExtenso=' || korva.extenso(NVL(t.total, 0)) ||
       '|EndCobranca=' || NVL(TRIM(c.endereco_cobranca || ' ' || c.numero_cobranca || ' ' || c.bairro_cobranca || ' ' ||
                                   c.cidade_cobranca || ' ' || c.uf_cobranca),
                              TRIM(NVL(c.endereco, n.dest_logradouro) || ' ' || NVL(c.numero, n.dest_numero) || ' ' ||
                                   NVL(c.bairro, n.dest_bairro) || ' ' || NVL(c.cidade, n.dest_municipio) || ' ' ||
                                   NVL(c.uf, n.dest_uf))) dadosimpressao
  FROM korva_nfe.nota_fiscal n, korva_mat.nota_saida ns, korva_fin.cliente c,
       (SELECT MAX(tr.numero_titulo) numero_fatura, SUM(tr.valor) total, COUNT(*) quantidade,
               MAX(tr.data_vencimento) vencimento
          FROM korva_nfe.nota_fiscal nf, korva_fin.relacionamento_titulo_receber r, korva_fin.titulo_receber tr
         WHERE nf.id_nota_fiscal = :id_nota_fiscal
           AND r.sequencial_nota_saida = nf.sequencial_nota
           AND tr.sequencial_titulo_receber = r.sequencial_titulo_receber) t
 WHERE n.id_nota_fiscal = :id_nota_fiscal
   AND ns.sequencial_nota_saida(+) = n.sequencial_nota
   AND c.codigo_cliente(+) = ns.codigo_cliente)";

// The tax amounts of a note's services: PIS and COFINS over their bases, CSLL, IR and INSS over
// the items' totals, each rounded per item.
#define KORVA_TRIBUTOS_NFSE(pis, cofins, csll, ir, inss)                                                        \
  "       REPLACE(TO_CHAR(SUM(ROUND(NVL(i.base_calculo_pis, 0) * NVL(i.aliquota_percentual_pis, 0) / 100, 2)), "     \
  "'FM9999999999990D00'), ',', '.') " pis ",\n"                                                                  \
  "       REPLACE(TO_CHAR(SUM(ROUND(NVL(i.base_calculo_cofins, 0) * NVL(i.aliquota_percentual_cofins, 0) / 100, 2)), " \
  "'FM9999999999990D00'), ',', '.') " cofins ",\n"                                                               \
  "       REPLACE(TO_CHAR(SUM(ROUND(NVL(i.valor_total, 0) * NVL(i.csll, 0) / 100, 2)), 'FM9999999999990D00'), ',', "  \
  "'.') " csll ",\n"                                                                                             \
  "       REPLACE(TO_CHAR(SUM(ROUND(NVL(i.valor_total, 0) * NVL(i.irrf, 0) / 100, 2)), 'FM9999999999990D00'), ',', "  \
  "'.') " ir ",\n"                                                                                               \
  "       REPLACE(TO_CHAR(SUM(ROUND(NVL(i.valor_total, 0) * NVL(i.inss, 0) / 100, 2)), 'FM9999999999990D00'), ',', "  \
  "'.') " inss ",\n"

// The municipal registration of the provider: 555555 in homologation.
#define KORVA_INSCRICAO_PRESTADOR \
  "DECODE(NVL(p.identificacao_ambiente_nfe, 2), 2, '555555', em.inscricao_municipal)"

// The rows behind both RPS statements, one per service item. The aliases n, ns, i, em and p are
// used by the select lists and the other macros, so renaming one means changing them all. A note
// without an outgoing note, a service item or a company row yields nothing, while the outer join
// on p keeps a company without parameters; its environment is then null and NVL reads it as 2,
// which selects the homologation registration. Joining another table with several rows per item
// would repeat the items and inflate the summed taxes and quantities.
#define KORVA_ORIGEM_NFSE                                                                                      \
  "  FROM korva_nfe.nota_fiscal n, korva_mat.nota_saida ns, korva_mat.item_nota_servico i, korva_fis.empresa em,\n" \
  "       korva_nfe.parametros p\n"                                                                             \
  " WHERE n.id_nota_fiscal = :id_nota_fiscal\n"                                                                  \
  "   AND ns.sequencial_nota_saida = n.sequencial_nota\n"                                                          \
  "   AND i.sequencial_nota_saida = ns.sequencial_nota_saida\n"                                                    \
  "   AND em.codigo_empresa = n.codigo_empresa\n"                                                                  \
  "   AND p.codigo_empresa(+) = n.codigo_empresa\n"

#define KORVA_AGRUPAMENTO_NFSE                                                                                 \
  " GROUP BY n.id_nota_fiscal, n.numero_documento, n.serie, n.data_emissao, n.dest_razao_social, n.dest_logradouro,\n" \
  "          n.dest_numero, n.dest_municipio, n.dest_codigo_municipio, n.dest_uf, n.dest_pais, n.dest_fone,\n"       \
  "          n.dest_cep, n.dest_bairro, n.dest_cnpj_cpf, n.dest_ie, em.inscricao_municipal, em.razao_social,\n"       \
  "          em.cidade, em.uf, em.email_financeiro, p.identificacao_ambiente_nfe, ns.codigo_atividade_servico,\n"     \
  "          ns.observacoes_corpo, ns.sequencial_transportadora"

// The IBGE code of the company's city.
#define KORVA_CIDADE_EMPRESA                                                                                    \
  "(SELECT MAX(ci.codigo_municipio_ibge) FROM korva_fin.cidade ci WHERE UPPER(ci.descricao) = UPPER(em.cidade)" \
  " AND ci.uf = em.uf)"

// The generic RPS (parameters dados_impressao and id_nota_fiscal).
inline constexpr const char* kSqlTagsNFSe =
    "SELECT n.numero_documento NumeroRps,\n"
    "       n.serie SerieRps,\n"
    "       TO_CHAR(n.data_emissao, 'YYYY-MM-DD\"T\"HH24:MI:SS') DataEmissao,\n"
    "       6 TipoTributacao,\n"
    "       " KORVA_CIDADE_EMPRESA " CodigoCidadePrestacao,\n"
    "       n.dest_razao_social RazaoSocialTomador,\n"
    "       n.dest_logradouro EnderecoTomador,\n"
    "       n.dest_numero NumeroTomador,\n"
    "       n.dest_municipio DescricaoCidadeTomador,\n"
    "       n.dest_codigo_municipio CodigoCidadeTomador,\n"
    "       n.dest_uf UfTomador,\n"
    "       n.dest_pais PaisTomador,\n"
    "       n.dest_fone TelefoneTomador,\n"
    "       n.dest_cep CepTomador,\n"
    "       n.dest_bairro BairroTomador,\n"
    "       n.dest_cnpj_cpf CpfCnpjTomador,\n"
    "       n.dest_ie InscricaoEstadualTomador,\n"
    "       " KORVA_INSCRICAO_PRESTADOR " InscricaoMunicipalPrestador,\n"
    "       em.razao_social razaoSocialPrestador,\n"
    "       ns.codigo_atividade_servico CodigoTributacaoMunicipio,\n"
    "       CAST(NULL AS VARCHAR2(20)) InscricaoMunicipalTomador,\n" KORVA_TRIBUTOS_NFSE(
        "ValorPis", "ValorCofins", "ValorCsll", "ValorIr", "ValorInss")
    "       SUM(NVL(i.quantidade, 0)) QuantidadeServicos,\n"
    "       MAX(i.descricao) DiscriminacaoServico,\n"
    "       REPLACE(TO_CHAR(MAX(NVL(i.valor_unitario, 0)), 'FM9999999999990D00'), ',', '.') ValorUnitarioServico,\n"
    "       MAX(NVL(i.iss, 0)) AliquotaISS,\n"
    "       2 IssRetido,\n"
    "       n.id_nota_fiscal idIntegracao,\n"
    "       :dados_impressao || '|Observacao=' || ns.observacoes_corpo dadosimpressao,\n"
    "       n.id_nota_fiscal\n" KORVA_ORIGEM_NFSE KORVA_AGRUPAMENTO_NFSE;

// The RPS of BIRIGUI (parameters DADOS_IMPRESSAO and id_nota_fiscal).
inline constexpr const char* kSqlTagsNFSeBirigui =
    "SELECT n.numero_documento Numerort,\n"
    "       n.serie codigoseriert,\n"
    "       TO_CHAR(n.data_emissao, 'DD/MM/YYYY') DataEmissaoRT,\n"
    "       0 NumeroNfd,\n"
    "       n.serie CodSerieDocumento,\n"
    "       MAX(i.codigo_natureza_operacao) CodNaturezaOperacao,\n"
    "       " KORVA_CIDADE_EMPRESA " CodigoCidade,\n"
    "       " KORVA_INSCRICAO_PRESTADOR " InscricaoMunicipalEmissor,\n"
    "       TO_CHAR(n.data_emissao, 'DD/MM/YYYY') DataEmissao,\n"
    "       n.dest_razao_social RazaoTomador,\n"
    "       n.dest_razao_social NomeFantasiaTomador,\n"
    "       n.dest_logradouro EnderecoTomador,\n"
    "       n.dest_numero NumeroEnderecoTomador,\n"
    "       n.dest_municipio CidadeTomador,\n"
    "       n.dest_uf EstadoTomador,\n"
    "       n.dest_pais PaisTomador,\n"
    "       n.dest_fone FoneTomador,\n"
    "       n.dest_fone FaxTomador,\n"
    "       n.dest_cep CepTomador,\n"
    "       n.dest_bairro BairroTomador,\n"
    "       em.email_financeiro EmailTomador,\n"
    "       DECODE(LENGTH(n.dest_cnpj_cpf), 11, 'F', 'J') tppessoa,\n"
    "       n.dest_cnpj_cpf CpfCnpjTomador,\n"
    "       n.dest_ie InscricaoEstadualTomador,\n"
    "       CAST(NULL AS VARCHAR2(20)) InscricaoMunicipalTomador,\n"
    "       ns.observacoes_corpo Observacao,\n"
    "       (SELECT t.razao_social FROM korva_ven.transportadora t\n"
    "         WHERE t.sequencial_transportadora = ns.sequencial_transportadora) RazaoTransportadora,\n"
    "       (SELECT korva.so_numero(t.cgc) FROM korva_ven.transportadora t\n"
    "         WHERE t.sequencial_transportadora = ns.sequencial_transportadora) CpfCnpjTransportadora,\n"
    "       CAST(NULL AS VARCHAR2(100)) EnderecoTransportadora,\n" KORVA_TRIBUTOS_NFSE("Pis", "Cofins", "Csll",
                                                                                          "Irrf", "Inss")
    "       CAST(NULL AS VARCHAR2(100)) DescDeducoesConstrucao,\n"
    "       0 TotalDeducoesConstrucao,\n"
    "       'True' TributadoNoMunicipio,\n"
    "       :DADOS_IMPRESSAO DADOSIMPRESSAO,\n"
    "       n.id_nota_fiscal idIntegracao,\n"
    "       n.id_nota_fiscal\n" KORVA_ORIGEM_NFSE KORVA_AGRUPAMENTO_NFSE;

// The receivables of a note (parameter id_nota_fiscal), with their count.
inline constexpr const char* kSqlFaturaNFSe = R"(SELECT t.valor, t.numero_titulo, t.data_vencimento,
       (SELECT COUNT(*) FROM korva_fin.relacionamento_titulo_receber r2
         WHERE r2.sequencial_nota_saida = r.sequencial_nota_saida) cont
  FROM korva_nfe.nota_fiscal n, korva_fin.relacionamento_titulo_receber r, korva_fin.titulo_receber t
 WHERE n.id_nota_fiscal = :id_nota_fiscal
   AND r.sequencial_nota_saida = n.sequencial_nota
   AND t.sequencial_titulo_receber = r.sequencial_titulo_receber
 ORDER BY t.data_vencimento, t.numero_titulo)";

// The services of a note in their order (parameter id_nota_fiscal); the last column, the
// withheld-tax flag, is never written.
inline constexpr const char* kSqlItensNFSeBirigui = R"(SELECT i.quantidade Quantidade,
       i.descricao Descricao,
       ns.codigo_atividade_servico Codatividade,
       REPLACE(TO_CHAR(NVL(i.valor_unitario, 0), 'FM9999999999990D00'), ',', '.') ValorUnitario,
       NVL(i.iss, 0) Aliquota,
       'False' ImpostoRetido
  FROM korva_nfe.nota_fiscal n, korva_mat.nota_saida ns, korva_mat.item_nota_servico i
 WHERE n.id_nota_fiscal = :id_nota_fiscal
   AND ns.sequencial_nota_saida = n.sequencial_nota
   AND i.sequencial_nota_saida = ns.sequencial_nota_saida
 ORDER BY i.sequencial_item_nota_servico)";

#undef KORVA_TRIBUTOS_NFSE
#undef KORVA_INSCRICAO_PRESTADOR
#undef KORVA_ORIGEM_NFSE
#undef KORVA_AGRUPAMENTO_NFSE
#undef KORVA_CIDADE_EMPRESA

}  // namespace korva::edoc::sql_nfse
