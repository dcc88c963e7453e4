-- The notes the demo holds as sent or authorised before its day begins, as the ERP wrote them: each
-- electronic note the branches' files wrote as an outline of its outbound note (no items yet) is
-- written whole as the invoicing writes a note while it is typed, through the database's rebuild of
-- a note from its outbound note (korva_nfe.pkg_nota_fiscal.gerar_nfe: its parties, totals and
-- payment; korva_nfe.pkg_item_nota.gerar_item_nfe: each item with its taxes), then left as the
-- service left it; and each authorised note's access key is on its outbound note. Run after the
-- branches' files, which write their notes' keys and protocols (its name sorts after theirs). The
-- XML the service authorised of each of them is written by korva-host init, which builds it from
-- the notes' rows as the service does.
BEGIN
  FOR n IN (SELECT f.id_nota_fiscal, f.situacao, ns.sequencial_nota_saida
              FROM korva_nfe.nota_fiscal f, korva_mat.nota_saida ns
             WHERE ns.id_nota_fiscal = f.id_nota_fiscal
               AND f.situacao IN ('P', 'A')
               AND NOT EXISTS (SELECT 1 FROM korva_nfe.item_nota i WHERE i.id_nota_fiscal = f.id_nota_fiscal)
               AND EXISTS (SELECT 1 FROM korva_ven.item_saida_produto i
                            WHERE i.sequencial_nota_saida = ns.sequencial_nota_saida)
             ORDER BY f.id_nota_fiscal) LOOP
    UPDATE korva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = n.id_nota_fiscal;
    korva_nfe.pkg_nota_fiscal.gerar_nfe(n.sequencial_nota_saida, 'F', 1);
    FOR i IN (SELECT id_item_saida_produto FROM korva_ven.item_saida_produto
               WHERE sequencial_nota_saida = n.sequencial_nota_saida ORDER BY id_item_saida_produto) LOOP
      korva_nfe.pkg_item_nota.gerar_item_nfe(i.id_item_saida_produto, 'F', 1);
    END LOOP;
    UPDATE korva_nfe.nota_fiscal SET situacao = n.situacao WHERE id_nota_fiscal = n.id_nota_fiscal;
  END LOOP;
END;
/
UPDATE korva_mat.nota_saida n
   SET chave_acesso_nfe = (SELECT f.chave_acesso FROM korva_nfe.nota_fiscal f WHERE f.id_nota_fiscal = n.id_nota_fiscal)
 WHERE n.chave_acesso_nfe IS NULL
   AND EXISTS (SELECT 1 FROM korva_nfe.nota_fiscal f WHERE f.id_nota_fiscal = n.id_nota_fiscal AND f.situacao = 'A');
