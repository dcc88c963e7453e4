#pragma once
// The statements of the invoicing run's steps around the notes: export files, retained ICMS-ST,
// boleto typed lines, receivable numbers, butcher notes and the stock reclassification check.
namespace korva::invoicing {

// The invoiced orders of a load list and its children whose customer has an invoicing-file
// command, as the export routines receive them.
inline constexpr const char* kSqlArquivosExportacaoPedido = R"(/*PRG# 4405*/
SELECT a.comando,
       p.sequencial_pedido,
       p.codigo_empresa,
       :diretorio diretorio,
       'D' situacao_nota,
       1 gera_log
  FROM korva_ven.romaneio r,
       korva_ven.pedido p,
       korva_fin.cliente c,
       korva_ven.arquivo_faturamento a
 WHERE ((r.sequencial_romaneio = :sequencial_romaneio AND r.sequencial_romaneio_mestre IS NULL) OR r.sequencial_romaneio_mestre = :sequencial_romaneio)
   AND p.sequencial_romaneio = r.sequencial_romaneio
   AND p.situacao = 'F'
   AND c.codigo_cliente = p.codigo_cliente
   AND a.id_arquivo_faturamento = c.id_arquivo_faturamento
   AND a.comando IS NOT NULL
 ORDER BY p.sequencial_pedido)";

// The files of a load list's orders (and its children's) not sent yet.
inline constexpr const char* kSqlLimpaEnvioArquivoFaturamento = R"(/*PRG# 4405*/
DELETE FROM korva_ven.envio_arquivo_faturamento
 WHERE situacao_envio = 0
   AND sequencial_pedido IN (SELECT p.sequencial_pedido
                               FROM korva_ven.romaneio r,
                                    korva_ven.pedido p
                              WHERE ((r.sequencial_romaneio = :sequencial_romaneio AND r.sequencial_romaneio_mestre IS NULL) OR r.sequencial_romaneio_mestre = :sequencial_romaneio)
                                AND p.sequencial_romaneio = r.sequencial_romaneio))";

// Items of the load list's orders whose ICMS group item (of the order's category and the
// customer's destination region, tax situation '060') asks for the ICMS-ST withheld earlier.
inline constexpr const char* kSqlUtilizaICMSSTRet = R"(/*PRG# 4405*/
SELECT COUNT(*) quantidade
  FROM korva_ven.pedido p,
       korva_ven.item_pedido i,
       korva_ven.produto pr,
       korva_ven.item_grupo_icms g,
       korva_fin.cliente c,
       korva_mat.estado e
 WHERE p.sequencial_romaneio = :sequencial_romaneio
   AND i.sequencial_pedido = p.sequencial_pedido
   AND pr.sequencial_produto = i.sequencial_produto
   AND g.id_grupo_icms = pr.id_grupo_icms
   AND g.sequencial_categoria_pedido = p.sequencial_categoria_pedido
   AND c.codigo_cliente = p.codigo_cliente
   AND e.uf = c.uf
   AND e.codigo_regiao_uf = g.destino
   AND g.codigo_situacao_tributaria = '060'
   AND g.calcula_icmsst_retido_ant = 1)";

// The products of the load list's orders with their quantities.
inline constexpr const char* kSqlProdutosRomaneio = R"(/*PRG# 4405*/
SELECT i.sequencial_produto,
       SUM(i.quantidade) quantidade
  FROM korva_ven.pedido p,
       korva_ven.item_pedido i
 WHERE p.sequencial_romaneio = :sequencial_romaneio
   AND i.sequencial_pedido = p.sequencial_pedido
 GROUP BY i.sequencial_produto
 ORDER BY i.sequencial_produto)";

// The quantity of a material the company bought with ICMS-ST withheld (Null when none).
inline constexpr const char* kSqlQuantidadeICMSSTRetido = R"(/*PRG# 4405*/
SELECT SUM(i.quantidade) quantidade
  FROM korva_mat.item_entrada i,
       korva_mat.nota_entrada n
 WHERE n.sequencial_nota_entrada = i.sequencial_nota_entrada
   AND n.codigo_empresa = :codigo_empresa
   AND i.codigo_material = :codigo_material
   AND i.valor_icms_st_retido > 0
   AND i.base_calculo_icms_st_retido > 0
   AND i.quantidade > 0)";

inline constexpr const char* kSqlMaterialProduto = R"(/*PRG# 4405*/
SELECT m.codigo_material
  FROM korva_mat.material m,
       korva_ven.produto p
 WHERE m.codigo_material = p.codigo_material
   AND p.sequencial_produto = :sequencial_produto)";

inline constexpr const char* kSqlLogICMSSTRetido = R"(/*PRG# 4405*/
INSERT INTO korva.log_korva (usuario, data, form, action, observacao)
VALUES (USER, SYSDATE, 'F_Faturamento', 'Insert', :observacao))";

// The notes of a load list and its children.
inline constexpr const char* kSqlNotasRomaneio = R"(/*PRG# 4405*/
SELECT n.id_nota_fiscal,
       n.sequencial_nota_saida
  FROM korva_ven.romaneio r,
       korva_ven.pedido p,
       korva_mat.nota_saida n
 WHERE ((r.sequencial_romaneio = :sequencial_romaneio AND r.sequencial_romaneio_mestre IS NULL) OR r.sequencial_romaneio_mestre = :sequencial_romaneio)
   AND p.sequencial_romaneio = r.sequencial_romaneio
   AND n.sequencial_pedido = p.sequencial_pedido
 ORDER BY n.sequencial_nota_saida)";

// The approved orders of a load list and its children, read inside the run's transaction: none
// left means another clerk invoiced them since the list was read.
inline constexpr const char* kSqlPedidosAprovados = R"(/*PRG# 4405*/
SELECT COUNT(*) quantidade
  FROM korva_ven.romaneio r,
       korva_ven.pedido p
 WHERE ((r.sequencial_romaneio = :sequencial_romaneio AND r.sequencial_romaneio_mestre IS NULL) OR r.sequencial_romaneio_mestre = :sequencial_romaneio)
   AND p.sequencial_romaneio = r.sequencial_romaneio
   AND p.situacao = 'A')";

// How many notes the load list and its children have: the run compares it before and after the
// server generated them.
inline constexpr const char* kSqlQuantidadeNotasRomaneio = R"(/*PRG# 4405*/
SELECT COUNT(*) quantidade
  FROM korva_ven.romaneio r,
       korva_ven.pedido p,
       korva_mat.nota_saida n
 WHERE ((r.sequencial_romaneio = :sequencial_romaneio AND r.sequencial_romaneio_mestre IS NULL) OR r.sequencial_romaneio_mestre = :sequencial_romaneio)
   AND p.sequencial_romaneio = r.sequencial_romaneio
   AND n.sequencial_pedido = p.sequencial_pedido)";

// The financial documents of the notes of CHAVE 7, newest note first: company, butcher marks
// and whether the order or the note is collected by duplicata ('CA').
inline constexpr const char* kSqlDocumentosFinanceiros = R"(/*PRG# 4405*/
SELECT n.codigo_empresa,
       r.distribuir,
       (SELECT COUNT(*)
          FROM korva_ven.pedido pm,
               korva_ven.representante rp,
               korva_ven.tipo_comissao tc
         WHERE pm.sequencial_romaneio = r.sequencial_romaneio
           AND rp.codigo_representante = pm.codigo_representante
           AND rp.id_entidade = pm.codigo_cliente
           AND tc.id_tipo_comissao = pm.id_tipo_comissao
           AND tc.composicao = 'R') marchant,
       r.sequencial_romaneio,
       CASE WHEN ep.tipo = 'CA' OR en.tipo = 'CA' THEN 'S' ELSE 'N' END duplicata,
       n.sequencial_nota_saida
  FROM korva_mat.nota_saida n,
       korva_ven.pedido p,
       korva_ven.romaneio r,
       korva_fin.especie_cobranca ep,
       korva_fin.especie_cobranca en
 WHERE n.id_nota_fiscal IN (SELECT numero FROM korva.clausula_in WHERE chave = 7)
   AND p.sequencial_pedido (+) = n.sequencial_pedido
   AND r.sequencial_romaneio (+) = p.sequencial_romaneio
   AND ep.id_especie_cobranca (+) = p.id_especie_cobranca
   AND en.id_especie_cobranca (+) = n.id_especie_cobranca
 ORDER BY n.sequencial_nota_saida DESC)";

// Per collection species and bank account of the receivables of the notes of CHAVE 9 (the
// title's correspondent account, else its account, else its bank's): the account's text. A
// receivable collected on no account (a duplicata in the company's wallet) has no boleto to check.
inline constexpr const char* kSqlContasBoletoRomaneio = R"(/*PRG# 4405*/
SELECT DISTINCT t.id_especie_cobranca,
       NVL(t.seq_conta_correspondente, NVL(t.sequencial_conta_corrente, b.sequencial_conta_corrente)) sequencial_conta_corrente,
       cc.numero_conta || '-' || cc.digito_conta conta
  FROM korva_fin.relacionamento_titulo_receber rt,
       korva_fin.titulo_receber t,
       korva_fin.banco b,
       korva_fin.conta_corrente cc
 WHERE rt.sequencial_nota_saida IN (SELECT numero FROM korva.clausula_in WHERE chave = 9)
   AND t.sequencial_titulo_receber = rt.sequencial_titulo_receber
   AND t.id_especie_cobranca IS NOT NULL
   AND b.codigo_banco (+) = t.codigo_banco
   AND cc.sequencial_conta_corrente =
         NVL(t.seq_conta_correspondente, NVL(t.sequencial_conta_corrente, b.sequencial_conta_corrente))
 ORDER BY 1, 2)";

// The company's accounts that send the boletos of the load list's collection species through
// the bank's own channel (remittance types 'PM' and 'PA').
inline constexpr const char* kSqlContasRemessaBanco = R"(/*PRG# 4405*/
SELECT COUNT(*) quantidade
  FROM korva_fin.conta_corrente cc,
       korva_fin.conta_corrente_especie ce
 WHERE ce.sequencial_conta_corrente = cc.sequencial_conta_corrente
   AND ce.codigo_empresa = :codigo_empresa
   AND cc.tipo_remessa IN ('PM', 'PA')
   AND ce.id_especie_cobranca IN (SELECT p.id_especie_cobranca
                                    FROM korva_ven.pedido p
                                   WHERE p.sequencial_romaneio = :sequencial_romaneio))";

// Part of the run's transaction, which commits it with the notes: a commit of its own would
// leave the notes permanent without their typed line when the run failed afterwards.
inline constexpr const char* kSqlAtualizaLinhaDigitavel = R"(BEGIN
  KORVA_NFE.PKG_NOTA_FISCAL.ATUALIZA_LINHA_DIGITAVEL(:P_SEQUENCIAL_ROMANEIO, :P_CODIGO_EMPRESA);
END;)";

// The notes whose receivables take the note's number: not printed yet ('I'), of a company whose
// notes are electronic (IDENTIFICACAO_AMBIENTE_NFE 1), of a category with fiscal value, without
// an NF-e text file.
#define KORVA_NOTAS_RENUMERAVEIS                                                             \
  "               WHERE n.sequencial_pedido = p.sequencial_pedido\n"                         \
  "                 AND NVL(n.situacao, 'X') <> 'I'\n"                                       \
  "                 AND pa.codigo_empresa = n.codigo_empresa\n"                              \
  "                 AND pa.identificacao_ambiente_nfe = 1\n"                                 \
  "                 AND c.sequencial_categoria_pedido (+) = p.sequencial_categoria_pedido\n" \
  "                 AND NVL(c.gera_doc_sem_validade_fiscal, 0) = 0\n"                        \
  "                 AND NOT EXISTS (SELECT 1 FROM korva_mat.arquivo_texto_nfe a\n"           \
  "                                  WHERE a.sequencial_nota_saida = n.sequencial_nota_saida)\n"

// The receivables of the load list's (and its children's) notes take the note's number followed
// by what their number held from its '-'; only changed numbers are written. The note's
// receivables are reached through its relations (a receivable tied twice to one note is given the
// same number twice), not by asking of every receivable whether a relation ties it.
inline constexpr const char* kSqlAtualizaNrTitulo = "BEGIN /*PRG# 4405*/\n"
    "  FOR reg IN (SELECT t.sequencial_titulo_receber,\n"
    "                     t.numero_titulo,\n"
    "                     CASE WHEN t.valor = t.valor_icmsst_antecipado THEN 'ICMS Antecipado / ' END ||\n"
    "                       n.nota_saida || SUBSTR(t.numero_titulo, korva.POS(t.numero_titulo, '-')) numero_novo\n"
    "                FROM korva_ven.pedido p, korva_mat.nota_saida n, korva_ven.parametros pa,\n"
    "                     korva_ven.categoria_pedido c, korva_fin.relacionamento_titulo_receber rt,\n"
    "                     korva_fin.titulo_receber t\n"
    KORVA_NOTAS_RENUMERAVEIS
    "                 AND p.sequencial_romaneio IN (SELECT r.sequencial_romaneio FROM korva_ven.romaneio r\n"
    "                                                WHERE (r.sequencial_romaneio = :romaneio\n"
    "                                                       AND r.sequencial_romaneio_mestre IS NULL)\n"
    "                                                   OR r.sequencial_romaneio_mestre = :romaneio)\n"
    "                 AND rt.sequencial_pedido = n.sequencial_pedido\n"
    "                 AND rt.sequencial_nota_saida = n.sequencial_nota_saida\n"
    "                 AND t.sequencial_titulo_receber = rt.sequencial_titulo_receber) LOOP\n"
    "    IF reg.numero_titulo IS NULL OR reg.numero_titulo <> reg.numero_novo THEN\n"
    "      UPDATE korva_fin.titulo_receber SET numero_titulo = reg.numero_novo\n"
    "       WHERE sequencial_titulo_receber = reg.sequencial_titulo_receber;\n"
    "    END IF;\n"
    "  END LOOP;\n"
    "END;";

// The load list's butcher mark as it is now.
inline constexpr const char* kSqlValidaRomaneio = R"(/*PRG# 4405*/
SELECT r.distribuir
  FROM korva_ven.romaneio r
 WHERE r.sequencial_romaneio = :sequencial_romaneio)";

inline constexpr const char* kSqlGeraNotaMarchant = R"(BEGIN
  KORVA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_MARCHANT(:SEQUENCIAL_ROMANEIO, :DATA);
END;)";

// After the butcher notes: of the renumberable notes of the load list's own orders, the one with
// the lowest number gives its number to every receivable of its order and to its payables
// (their letters, the note's number and what the old number held from its '-', or '-' and the
// payable's position when it held none).
inline constexpr const char* kSqlAtualizaNrTituloMarchant = "DECLARE /*PRG# 4405*/\n"
    "  v_posicao NUMBER := 0;\n"
    "  v_numero  VARCHAR2(60);\n"
    "BEGIN\n"
    "  FOR nota IN (SELECT * FROM (SELECT n.sequencial_nota_saida, n.nota_saida, n.sequencial_pedido\n"
    "                FROM korva_ven.pedido p, korva_mat.nota_saida n, korva_ven.parametros pa,\n"
    "                     korva_ven.categoria_pedido c\n"
    KORVA_NOTAS_RENUMERAVEIS
    "                 AND p.sequencial_romaneio = :romaneio\n"
    "               ORDER BY n.nota_saida) WHERE ROWNUM = 1) LOOP\n"
    "    FOR reg IN (SELECT t.sequencial_titulo_receber,\n"
    "                       t.numero_titulo,\n"
    "                       CASE WHEN t.valor = t.valor_icmsst_antecipado THEN 'ICMS Antecipado / ' END ||\n"
    "                         nota.nota_saida || SUBSTR(t.numero_titulo, korva.POS(t.numero_titulo, '-')) numero_novo\n"
    "                  FROM korva_fin.titulo_receber t\n"
    "                 WHERE t.sequencial_titulo_receber IN (SELECT rt.sequencial_titulo_receber\n"
    "                                                         FROM korva_fin.relacionamento_titulo_receber rt\n"
    "                                                        WHERE rt.sequencial_pedido = nota.sequencial_pedido)) LOOP\n"
    "      IF reg.numero_titulo IS NULL OR reg.numero_titulo <> reg.numero_novo THEN\n"
    "        UPDATE korva_fin.titulo_receber SET numero_titulo = reg.numero_novo\n"
    "         WHERE sequencial_titulo_receber = reg.sequencial_titulo_receber;\n"
    "      END IF;\n"
    "    END LOOP;\n"
    "    FOR reg IN (SELECT tp.sequencial_titulo_pagar,\n"
    "                       tp.numero_titulo,\n"
    "                       SUBSTR(tp.numero_titulo, korva.POS(tp.numero_titulo, '-')) parte\n"
    "                  FROM korva_fin.titulo_pagar tp\n"
    "                 WHERE tp.sequencial_titulo_pagar IN (SELECT rp.sequencial_titulo_pagar\n"
    "                                                        FROM korva_fin.relacionamento_titulo_pagar rp\n"
    "                                                       WHERE rp.sequencial_nota_saida = nota.sequencial_nota_saida)\n"
    "                 ORDER BY tp.sequencial_titulo_pagar) LOOP\n"
    "      v_posicao := v_posicao + 1;\n"
    "      v_numero := TRIM(REPLACE(korva.SO_CARACTER(reg.numero_titulo), '-', '')) || nota.nota_saida || reg.parte;\n"
    "      IF reg.parte IS NULL THEN\n"
    "        v_numero := v_numero || '-' || v_posicao;\n"
    "      END IF;\n"
    "      IF reg.numero_titulo IS NULL OR reg.numero_titulo <> v_numero THEN\n"
    "        UPDATE korva_fin.titulo_pagar SET numero_titulo = v_numero\n"
    "         WHERE sequencial_titulo_pagar = reg.sequencial_titulo_pagar;\n"
    "      END IF;\n"
    "    END LOOP;\n"
    "  END LOOP;\n"
    "END;";

#undef KORVA_NOTAS_RENUMERAVEIS

// An item of the load list's orders drawn on a product current account whose product, material,
// EFD item type and entry lot exist.
inline constexpr const char* kSqlRomaneioContaCorrenteProduto = R"(/*PRG# 4405*/
SELECT 1
  FROM korva_ven.pedido p,
       korva_ven.item_pedido i,
       korva_ven.conta_corrente_produto ccp,
       korva_ven.produto pr,
       korva_mat.material m,
       korva_fis.tipo_item_efd te,
       korva_pcp.lote_entrada le
 WHERE p.sequencial_romaneio = :sequencial_romaneio
   AND i.sequencial_pedido = p.sequencial_pedido
   AND ccp.seq_conta_corrente = i.seq_conta_corrente_entrada
   AND pr.sequencial_produto = ccp.sequencial_produto
   AND m.codigo_material = ccp.codigo_material
   AND te.codigo_tipo_item_efd = ccp.codigo_tipo_item_efd
   AND le.id_lote_entrada = ccp.id_lote_entrada
   AND ROWNUM = 1)";

}  // namespace korva::invoicing
