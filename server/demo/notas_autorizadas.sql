-- What the document service left on each note the demo holds as authorised before its day begins,
-- as the manager writes it when the service answers AUTORIZADA: an nfeProc on the electronic note
-- with the note's main groups and the authorisation protocol (an outline of the document, neither
-- signed nor whole: these notes never went through korva-host edoc-service, which hands out the
-- whole signed document of what it authorises), and the access key on the outbound note. Run after the branches' files, which write their notes' keys
-- and protocols (its name sorts after theirs).
UPDATE korva_nfe.nota_fiscal f
   SET arquivo_nfe =
       '<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe><infNFe Id="NFe' || f.chave_acesso ||
       '" versao="4.00"><ide><cUF>' || SUBSTR(f.chave_acesso, 1, 2) || '</cUF><cNF>' || SUBSTR(f.chave_acesso, 36, 8) ||
       '</cNF><natOp>' || f.natureza_operacao || '</natOp><mod>55</mod><serie>' || f.serie || '</serie><nNF>' ||
       f.numero_documento || '</nNF><dhEmi>' || TO_CHAR(f.data_emissao, 'YYYY-MM-DD"T"HH24:MI:SS') ||
       '-03:00</dhEmi><tpNF>1</tpNF><tpEmis>' || NVL(f.forma_emissao, 1) || '</tpEmis><cDV>' ||
       SUBSTR(f.chave_acesso, 44, 1) || '</cDV><tpAmb>2</tpAmb></ide><emit><CNPJ>' || f.emit_cnpj_cpf ||
       '</CNPJ><xNome>' || f.emit_razao_social || '</xNome><IE>' || f.emit_ie || '</IE></emit><dest>' ||
       DECODE(LENGTH(f.dest_cnpj_cpf), 11, '<CPF>' || f.dest_cnpj_cpf || '</CPF>', '<CNPJ>' || f.dest_cnpj_cpf || '</CNPJ>') ||
       '<xNome>' || f.dest_razao_social || '</xNome></dest><total><ICMSTot><vProd>' ||
       TO_CHAR(f.valor_produtos, 'FM99999999990.00') || '</vProd><vNF>' ||
       TO_CHAR(f.valor_total, 'FM99999999990.00') ||
       '</vNF></ICMSTot></total></infNFe></NFe><protNFe versao="4.00"><infProt><tpAmb>2</tpAmb><chNFe>' ||
       f.chave_acesso || '</chNFe><dhRecbto>' || TO_CHAR(f.data_autorizacao, 'YYYY-MM-DD"T"HH24:MI:SS') ||
       '-03:00</dhRecbto><nProt>' || f.numero_protocolo ||
       '</nProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>'
 WHERE f.situacao = 'A' AND f.arquivo_nfe IS NULL;
UPDATE korva_mat.nota_saida n
   SET chave_acesso_nfe = (SELECT f.chave_acesso FROM korva_nfe.nota_fiscal f WHERE f.id_nota_fiscal = n.id_nota_fiscal)
 WHERE n.chave_acesso_nfe IS NULL
   AND EXISTS (SELECT 1 FROM korva_nfe.nota_fiscal f WHERE f.id_nota_fiscal = n.id_nota_fiscal AND f.situacao = 'A');
