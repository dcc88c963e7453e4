#pragma once
// The statements of the load-list detail form's transport data: the searches of carrier,
// delivery sector, predominant product and postal codes, the cargo types, the product's NCM and
// GTIN and the postal code of the first order's customer.
namespace korva::invoicing {

inline constexpr const char* kSqlPesquisaTransportadoraDetalhe = R"(SELECT t.razao_social "Razão Social",
       t.sequencial_transportadora "Código",
       e.cpf_cnpj "CNPJ/CPF"
  FROM korva_ven.transportadora t,
       korva_ven.v_entidade e
 WHERE e.id_entidade = t.id_entidade)";

inline constexpr const char* kSqlPesquisaSetorEntrega = R"(SELECT s.descricao "Descrição",
       s.codigo_setor_entrega "Código"
  FROM korva_ven.setor_entrega s
 WHERE s.descricao LIKE :wordsearch ESCAPE '\'
 ORDER BY s.descricao)";

inline constexpr const char* kSqlPesquisaProdutoPredominante = R"(SELECT p.codigo_produto "Código",
       p.descricao "Descrição"
  FROM korva_ven.produto p)";

inline constexpr const char* kSqlPesquisaCep = R"(SELECT c.cep "CEP",
       c.logradouro "Logradouro"
  FROM korva_fin.cep c)";

inline constexpr const char* kSqlTipoCarga = R"(SELECT t.codigo "Código",
       t.descricao "Descrição"
  FROM korva_fis.v_tipo_carga t
 ORDER BY t.codigo)";

// The delivery sector of a code.
inline constexpr const char* kSqlSetorEntrega = R"(SELECT s.id_setor_entrega,
       s.descricao
  FROM korva_ven.setor_entrega s
 WHERE s.codigo_setor_entrega = :codigo_setor_entrega)";

// The NCM of a product's fiscal classification.
inline constexpr const char* kSqlNCMProduto = R"(SELECT cf.codigo_ncm
  FROM korva_ven.produto p,
       korva_fis.classificacao_fiscal cf
 WHERE p.codigo_produto = :codigo_produto
   AND NVL(p.id_classificacao_fiscal, 0) > 0
   AND cf.id_classificacao_fiscal = p.id_classificacao_fiscal)";

// A product's GTIN: its material's bar code, else its smallest own EAN within a homologated range
// of the company (each bound is the contract followed by the range number with leading zeros up
// to the standard's length, and the EAN has the bound's length), else its material's smallest EAN.
inline constexpr const char* kSqlGTINProduto = R"(SELECT /*DB# 9944*/ COALESCE(
         (SELECT m.codigo_barra
            FROM korva_ven.produto p, korva_mat.material m
           WHERE p.codigo_produto = :codigo_produto
             AND m.codigo_material = p.codigo_material
             AND m.tipo_material = 'M'
             AND NVL(m.padrao_codigo_barra, ' ') <> 'UI'),
         (SELECT MIN(TRIM(pe.codigo_ean))
            FROM korva_ven.produto p, korva_ven.produto_ean pe
           WHERE p.codigo_produto = :codigo_produto
             AND pe.sequencial_produto = p.sequencial_produto
             AND pe.natureza = 'P'
             AND pe.codigo_empresa = :codigo_empresa
             AND NVL(pe.padrao, ' ') <> 'UI'
             AND EXISTS (SELECT 1
                           FROM korva_mat.ean_homologado h
                          WHERE h.padrao - LENGTH(h.contrato) BETWEEN 1 AND 6
                            AND LENGTH(korva.so_numero(pe.codigo_ean)) = h.padrao
                            AND korva.so_numero(pe.codigo_ean) BETWEEN
                                h.contrato || LPAD(TO_CHAR(h.faixa_produto_inicial), h.padrao - LENGTH(h.contrato), '0')
                                AND h.contrato || LPAD(TO_CHAR(h.faixa_produto_final), h.padrao - LENGTH(h.contrato), '0'))),
         (SELECT MIN(TRIM(pe.codigo_ean))
            FROM korva_ven.produto p, korva_ven.produto_ean pe
           WHERE p.codigo_produto = :codigo_produto
             AND pe.sequencial_produto = p.sequencial_produto
             AND pe.natureza = 'M'
             AND pe.codigo_empresa = :codigo_empresa
             AND NVL(pe.padrao, ' ') <> 'UI')) gtin
  FROM dual)";

// The customer's postal code of the load list's first order in loading order.
inline constexpr const char* kSqlCepPrimeiroCliente = R"(SELECT cl.cep
  FROM korva_ven.pedido p,
       korva_fin.cliente cl
 WHERE p.sequencial_romaneio = :sequencial_romaneio
   AND cl.codigo_cliente = p.codigo_cliente
 ORDER BY p.ordem_carregamento, p.sequencial_pedido)";

}  // namespace korva::invoicing
